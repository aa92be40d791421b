#include <QImage>
#include <gtest/gtest.h>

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
        state_.Nodes.push_back({x, y, FreeColor, FreeColor});
        return ++state_.NodeCount;
    }
    void AddLink(int16_t a, int16_t b) {
        state_.Links.push_back({a, b});
        ++state_.LinkCount;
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
        state_.Nodes[n].OwnerColor = c.owner;
        state_.Nodes[n].NeighborColor = c.neighbor;
        x += 40;
    }
    RedrawWeb(image_, state_, colors_);
    for (int16_t n = 1; n <= state_.NodeCount; ++n) {
        const WebNode& node = state_.Nodes[n];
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
    state_.GridVisible = true;
    state_.GridSpacing = 10;
    RedrawWeb(small, state_, colors_);
    for (int x = 0; x < small.width(); ++x) {
        for (int y = 0; y < small.height(); ++y) {
            const bool dot = x % 10 == 0 && y % 10 == 0;
            ASSERT_EQ(small.pixel(x, y), dot ? Rgb(0, 0, 0) : Rgb(255, 255, 255)) << x << "," << y;
        }
    }
    state_.GridVisible = false;
    RedrawWeb(small, state_, colors_);
    EXPECT_EQ(small.pixel(10, 10), Rgb(255, 255, 255));
}

TEST_F(MapRendererTest, GridDotsLieOverNodes) {
    AddNode(20, 20);
    state_.GridVisible = true;
    state_.GridSpacing = 4;
    RedrawWeb(image_, state_, colors_);
    EXPECT_EQ(At(20, 20), Rgb(0, 0, 0));
    EXPECT_EQ(At(21, 20), Rgb(255, 255, 255));
}

TEST_F(MapRendererTest, ClearedGameLeavesNoNodesToDraw) {
    AddNode(20, 20);
    state_.NodeCount = 0; // a finished game keeps the records but not the count
    RedrawWeb(image_, state_, colors_);
    EXPECT_EQ(At(20, 20), Rgb(255, 255, 255));
    EXPECT_EQ(At(26, 20), Rgb(255, 255, 255));
}

// The fast drawing (links stepped into the image, nodes stamped from sprites) against one QPainter
// call per shape, pixel for pixel: a random web with links in every direction reaching past every
// edge of the map, nodes on top of each other, links to themselves, every node look, both 32-bit
// formats and unusual colours. Few nodes, so that they hide little of the links.
TEST(MapRendererIdentity, FastDrawingMatchesOneCallPerShapePixelForPixel) {
    ProgramState s;
    SplitMix64 dice;
    auto coordinate = [&dice](int extent) {
        return static_cast<int16_t>(dice.Next() * (extent + 40) - 20);
    };
    for (int i = 0; i < 200; ++i) {
        s.Nodes.push_back({coordinate(s.MapWidth), coordinate(s.MapHeight), FreeColor, FreeColor});
    }
    s.Nodes.push_back({-32768, 32767, FreeColor, FreeColor}); // far off the map
    s.Nodes.push_back(s.Nodes[5]);                            // on top of another node
    s.NodeCount = static_cast<int16_t>(s.Nodes.size() - 1);
    for (int i = 0; i < 1500; ++i) {
        s.Links.push_back({static_cast<int16_t>(1 + dice.Next() * s.NodeCount),
                           static_cast<int16_t>(1 + dice.Next() * s.NodeCount)});
    }
    s.Links.push_back({7, 7});
    s.Links.push_back({1, s.NodeCount});
    s.LinkCount = static_cast<int16_t>(s.Links.size() - 1);
    s.GridSpacing = 4;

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
    for (const Case& c : cases) {
        s.GridVisible = c.grid;
        for (int i = 1; i <= s.NodeCount; ++i) {
            s.Nodes[i].OwnerColor = FreeColor;
            s.Nodes[i].NeighborColor = FreeColor;
        }
        QImage fast(s.MapWidth, s.MapHeight, c.format);
        QImage plain(s.MapWidth, s.MapHeight, c.format);
        RedrawWeb(fast, s, c.colors);
        reference::RedrawWeb(plain, s, c.colors);
        ASSERT_EQ(fast, plain) << "redraw, format " << c.format;

        for (int i = 1; i <= s.NodeCount; ++i) {
            const auto& look = looks[static_cast<int>(dice.Next() * std::size(looks))];
            s.Nodes[i].OwnerColor = look[0];
            s.Nodes[i].NeighborColor = look[1];
        }
        for (int16_t n = 1; n <= s.NodeCount; ++n) {
            DrawNode(fast, s, n, c.colors);
            reference::DrawNode(plain, s, n, c.colors);
        }
        ASSERT_EQ(fast, plain) << "claimed nodes, format " << c.format;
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
