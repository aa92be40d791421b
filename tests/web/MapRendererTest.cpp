#include <QImage>
#include <gtest/gtest.h>

#include <QtMath>
#include <cstdlib>
#include <iterator>

#include "model/Random.h"
#include "web/qt/MapRenderer.h"
#include "web/qt/Palette.h"

namespace mesk {
namespace {

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

class MapRendererTest : public ::testing::Test {
  protected:
    MapRendererTest() : image_(631, 339, QImage::Format_RGB32) {}

    int16_t AddNode(int16_t x, int16_t y) {
        state_.Board.Nodes.push_back({x, y, FreeColor, FreeColor});
        return ++state_.Board.NodeCount;
    }
    void AddLink(int16_t a, int16_t b) {
        state_.Board.Links.push_back({a, b});
        ++state_.Board.LinkCount;
    }
    QRgb At(int x, int y) const { return image_.pixel(x, y); }

    ProgramState state_;
    QImage image_;
    MapColors colors_;
};

TEST_F(MapRendererTest, EachNodeLookHasItsColourAndSize) {
    struct Case {
        int16_t owner, neighbor;
        QRgb centre, ring; // at the centre, and 4 pixels right of it
    };
    const QRgb white = Rgb(255, 255, 255), red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255),
               cyan = Rgb(0, 255, 255);
    const Case cases[] = {
        {FreeColor, FreeColor, white, white}, // free
        {FreeColor, 12, red, white},          // free, bordering red: a dot of radius 2
        {FreeColor, 9, blue, white},          // free, bordering blue
        {12, FreeColor, red, red},            // red
        {9, 9, blue, blue},                   // blue
        {11, 11, cyan, cyan},                 // neutral
    };
    int16_t x = 20;
    for (const Case& c : cases) {
        const int16_t n = AddNode(x, 30);
        state_.Board.Nodes[n].OwnerColor = c.owner;
        state_.Board.Nodes[n].NeighborColor = c.neighbor;
        x += 40;
    }
    RedrawWeb(image_, state_, colors_);
    for (int16_t n = 1; n <= state_.Board.NodeCount; ++n) {
        const WebNode& node = state_.Board.Nodes[n];
        EXPECT_EQ(At(node.X, node.Y), Rgb(255, 255, 255))
            << "a full redraw shows node " << n << " white";
        DrawNode(image_, state_, n, colors_);
        EXPECT_EQ(At(node.X, node.Y), cases[n - 1].centre) << n;
        EXPECT_EQ(At(node.X + 4, node.Y), cases[n - 1].ring) << n;
        EXPECT_EQ(At(node.X + 6, node.Y), Rgb(0, 0, 0)) << "outline of node " << n;
        EXPECT_EQ(At(node.X + 8, node.Y), Rgb(255, 255, 255)) << "outside node " << n;
    }
}

TEST_F(MapRendererTest, LinksLieUnderTheNodes) {
    const int16_t a = AddNode(50, 100), b = AddNode(150, 100);
    AddLink(a, b);
    RedrawWeb(image_, state_, colors_);
    EXPECT_EQ(At(100, 100), Rgb(0, 0, 0)) << "the link between the nodes";
    EXPECT_EQ(At(53, 100), Rgb(255, 255, 255)) << "the circle covers the link's end";
    EXPECT_EQ(At(147, 100), Rgb(255, 255, 255));
}

TEST_F(MapRendererTest, GridDotsFallOnEveryMultipleIncludingTheEdges) {
    QImage small(41, 21, QImage::Format_RGB32); // last column 40 and last row 20 are multiples
    state_.Editor.GridVisible = true;
    state_.Editor.GridSpacing = 10;
    RedrawWeb(small, state_, colors_);
    for (int x = 0; x < small.width(); ++x) {
        for (int y = 0; y < small.height(); ++y) {
            const bool dot = x % 10 == 0 && y % 10 == 0;
            ASSERT_EQ(small.pixel(x, y), dot ? Rgb(0, 0, 0) : Rgb(255, 255, 255)) << x << "," << y;
        }
    }
    state_.Editor.GridVisible = false;
    RedrawWeb(small, state_, colors_);
    EXPECT_EQ(small.pixel(10, 10), Rgb(255, 255, 255));
}

TEST_F(MapRendererTest, GridDotsLieOverNodes) {
    AddNode(20, 20);
    state_.Editor.GridVisible = true;
    state_.Editor.GridSpacing = 4;
    RedrawWeb(image_, state_, colors_);
    EXPECT_EQ(At(20, 20), Rgb(0, 0, 0));
    EXPECT_EQ(At(21, 20), Rgb(255, 255, 255));
}

TEST_F(MapRendererTest, ClearedGameLeavesNoNodesToDraw) {
    AddNode(20, 20);
    state_.Board.NodeCount = 0; // a finished game keeps the records but not the count
    RedrawWeb(image_, state_, colors_);
    EXPECT_EQ(At(20, 20), Rgb(255, 255, 255));
    EXPECT_EQ(At(26, 20), Rgb(255, 255, 255));
}

// The fast drawing (links stepped into the image, nodes stamped from sprites) against one QPainter
// call per shape, pixel for pixel: a random web with links in every direction reaching past every
// edge of the map, nodes on top of each other, links to themselves, every node look, both 32-bit
// formats and unusual colours, at the pixel ratios of ordinary and high-density screens. Few
// nodes outside one crowd, so that they hide little of the links.
TEST(MapRendererIdentity, FastDrawingMatchesOneCallPerShapePixelForPixel) {
    ProgramState s;
    SplitMix64 dice;
    auto coordinate = [&dice](int extent) {
        return static_cast<int16_t>(dice.Next() * (extent + 40) - 20);
    };
    for (int i = 0; i < 200; ++i) {
        s.Board.Nodes.push_back(
            {coordinate(s.MapWidth), coordinate(s.MapHeight), FreeColor, FreeColor});
    }
    // A crowd as on the largest web, where circles hide whole stretches of links (which the fast
    // drawing then skips) and leave gaps between them, partly over the bottom edge.
    for (int16_t y = 290; y < 350; y += 5) {
        for (int16_t x = 300; x < 400; x += 4 + (y % 3)) {
            s.Board.Nodes.push_back({x, y, FreeColor, FreeColor});
        }
    }
    s.Board.Nodes.push_back({-32768, 32767, FreeColor, FreeColor}); // far off the map
    s.Board.Nodes.push_back(s.Board.Nodes[5]);                      // on top of another node
    s.Board.NodeCount = static_cast<int16_t>(s.Board.Nodes.size() - 1);
    for (int i = 0; i < 1500; ++i) {
        s.Board.Links.push_back({static_cast<int16_t>(1 + dice.Next() * s.Board.NodeCount),
                                 static_cast<int16_t>(1 + dice.Next() * s.Board.NodeCount)});
    }
    s.Board.Links.push_back({7, 7});
    s.Board.Links.push_back({1, s.Board.NodeCount});
    s.Board.LinkCount = static_cast<int16_t>(s.Board.Links.size() - 1);
    s.Editor.GridSpacing = 4;

    const int16_t looks[][2] = {
        {FreeColor, FreeColor}, {FreeColor, 12}, {FreeColor, 9}, {12, 12},
        {9, FreeColor},         {11, 11},        {4, 4},         {FreeColor, 2}};
    struct Case {
        QImage::Format format;
        MapColors colors;
        bool grid;
    };
    const Case cases[] = {
        {QImage::Format_RGB32, MapColors{}, true},
        {QImage::Format_RGB32, MapColors{QColor(236, 233, 216), QColor(40, 40, 90)}, false},
        {QImage::Format_ARGB32_Premultiplied, MapColors{Qt::black, Qt::white}, true},
    };
    for (const int ratio : {1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "pixel ratio " << ratio << ", format " << c.format
                                              << ", grid " << c.grid);
            s.Editor.GridVisible = c.grid;
            for (int i = 1; i <= s.Board.NodeCount; ++i) {
                s.Board.Nodes[i].OwnerColor = FreeColor;
                s.Board.Nodes[i].NeighborColor = FreeColor;
            }
            QImage fast(s.MapWidth * ratio, s.MapHeight * ratio, c.format);
            fast.setDevicePixelRatio(ratio);
            QImage plain = fast.copy();
            RedrawWeb(fast, s, c.colors);
            reference::RedrawWeb(plain, s, c.colors);
            ASSERT_EQ(fast, plain) << "redraw";

            for (int i = 1; i <= s.Board.NodeCount; ++i) {
                const auto& look = looks[static_cast<int>(dice.Next() * std::size(looks))];
                s.Board.Nodes[i].OwnerColor = look[0];
                s.Board.Nodes[i].NeighborColor = look[1];
            }
            for (int16_t n = 1; n <= s.Board.NodeCount; ++n) {
                DrawNode(fast, s, n, c.colors);
                reference::DrawNode(plain, s, n, c.colors);
            }
            ASSERT_EQ(fast, plain) << "claimed nodes";
        }
    }
}

// At every pixel ratio, whole or fractional (where the plain drawing takes over), a node keeps its
// size and colours in map pixels with an outline one device pixel wide, a link is one device pixel
// wide, and the grid dots fall on their map pixels. Nodes lie where a ratio of 1.5 puts their
// centres on whole device pixels and where it puts them between two.
TEST(MapRendererRatios, ShapesKeepTheirMapSizeWithDevicePixelOutlines) {
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), red = qRgb(255, 0, 0),
               blue = qRgb(0, 0, 255), cyan = qRgb(0, 255, 255);
    struct Look {
        int16_t owner, neighbor;
        QRgb centre, ring; // at the centre, and 4 map pixels right of it
        int radius;
    };
    const Look looks[] = {
        {FreeColor, FreeColor, white, white, NodeRadius},
        {FreeColor, 12, red, white, 2},
        {FreeColor, 9, blue, white, 2},
        {12, FreeColor, red, red, NodeRadius},
        {9, 9, blue, blue, NodeRadius},
        {11, 11, cyan, cyan, NodeRadius},
    };
    ProgramState s;
    for (size_t i = 0; i < std::size(looks); ++i) {
        const auto x = static_cast<int16_t>(20 + 40 * i);
        s.Board.Nodes.push_back({x, 30, looks[i].owner, looks[i].neighbor});
        s.Board.Nodes.push_back(
            {static_cast<int16_t>(x + 1), 71, looks[i].owner, looks[i].neighbor});
    }
    s.Board.NodeCount = static_cast<int16_t>(s.Board.Nodes.size() - 1);
    s.Board.Nodes.push_back({50, 150, FreeColor, FreeColor});
    s.Board.Nodes.push_back({250, 150, FreeColor, FreeColor});
    s.Board.NodeCount = static_cast<int16_t>(s.Board.Nodes.size() - 1);
    s.Board.Links.push_back({static_cast<int16_t>(s.Board.NodeCount - 1), s.Board.NodeCount});
    s.Board.LinkCount = 1;
    s.Editor.GridVisible = true;
    s.Editor.GridSpacing = 20;

    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "pixel ratio " << ratio);
        QImage image(qRound(300 * ratio), qRound(200 * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        RedrawWeb(image, s, MapColors{});
        auto at = [&](qreal x, qreal y) {
            return image.pixel(qFloor(x * ratio), qFloor(y * ratio));
        };

        // The link between the last two nodes: one device pixel wide, the circles over its ends.
        int linkPixels = 0;
        for (int y = qFloor(150 * ratio) - 3; y <= qFloor(150 * ratio) + 3; ++y) {
            linkPixels += image.pixel(qRound(150 * ratio), y) == black ? 1 : 0;
        }
        EXPECT_EQ(linkPixels, 1) << "the link";
        EXPECT_EQ(at(50 + 3, 150), white) << "the circle over the link's end";

        // Grid dots: one device pixel at the top left of each map pixel on a multiple of 20.
        EXPECT_EQ(image.pixel(qRound(40 * ratio), qRound(160 * ratio)), black);
        EXPECT_EQ(image.pixel(qRound(40 * ratio) + 1, qRound(160 * ratio)), white);
        EXPECT_EQ(image.pixel(qRound(40 * ratio), qRound(160 * ratio) + 1), white);

        for (int16_t n = 1; n <= 2 * static_cast<int16_t>(std::size(looks)); ++n) {
            const WebNode& node = s.Board.Nodes[n];
            const Look& look = looks[(n - 1) / 2];
            SCOPED_TRACE(::testing::Message() << "node " << n << " at " << node.X << "," << node.Y);
            EXPECT_EQ(at(node.X, node.Y), white) << "a full redraw shows every node white";
            DrawNode(image, s, n, MapColors{});
            EXPECT_EQ(at(node.X, node.Y), look.centre);
            EXPECT_EQ(at(node.X + 4, node.Y), look.ring);
            EXPECT_EQ(at(node.X + NodeRadius + 2, node.Y), white) << "outside the node";

            // Along the middle row, from the centre outwards: the fill, the outline, then white.
            const int y = qFloor(node.Y * ratio);
            const int centre = qFloor(node.X * ratio);
            for (const int direction : {1, -1}) {
                const qreal edge = look.radius * ratio;
                int x = centre;
                while (std::abs(x - centre) < edge + 3 && image.pixel(x, y) != black) {
                    x += direction;
                }
                EXPECT_NEAR(std::abs(x - centre), edge, 1.0)
                    << "the outline, direction " << direction;
                EXPECT_EQ(image.pixel(x + direction, y), white)
                    << "one device pixel of outline, direction " << direction;
            }
        }

        // The plain drawing at the same ratio gives the same picture.
        QImage plain(image.size(), image.format());
        plain.setDevicePixelRatio(ratio);
        reference::RedrawWeb(plain, s, MapColors{});
        for (int16_t n = 1; n <= s.Board.NodeCount; ++n) {
            reference::DrawNode(plain, s, n, MapColors{});
        }
        EXPECT_EQ(plain, image);
    }
}

TEST(Palette, CodesMapToTheClassicSixteenColours) {
    EXPECT_EQ(PaletteColor(9), QColor(0, 0, 255));
    EXPECT_EQ(PaletteColor(11), QColor(0, 255, 255));
    EXPECT_EQ(PaletteColor(12), QColor(255, 0, 0));
    EXPECT_EQ(PaletteColor(15), QColor(255, 255, 255));
    EXPECT_EQ(PaletteCode(QColor(255, 0, 0)), 12);
    EXPECT_EQ(PaletteCode(QColor(1, 2, 3)), -1);
}

} // namespace
} // namespace mesk
