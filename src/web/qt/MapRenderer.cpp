#include "web/qt/MapRenderer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "web/qt/Palette.h"

namespace mesk {
namespace {

// One device pixel wide whatever the image's pixel ratio: on a high-density screen the lines and
// outlines stay as fine as the text around them instead of doubling with the map's scale.
QPen OutlinePen(const QColor& color) {
    QPen pen(color, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

void DrawCircle(QPainter& p, int x, int y, int radius, const QColor& fill, const QColor& outline) {
    p.setPen(OutlinePen(outline));
    p.setBrush(QBrush(fill, Qt::SolidPattern));
    p.drawEllipse(QPoint(x, y), radius, radius);
}

// The colour code and radius a node is drawn with in its current state.
void NodeLook(const WebNode& node, int16_t& code, int& radius) {
    code = node.OwnerColor;
    radius = NodeRadius;
    if (node.OwnerColor == FreeColor && node.NeighborColor != FreeColor) {
        code = node.NeighborColor;
        radius = NeighborDotRadius;
    }
}

// The pixels QPainter sets for one circle look, relative to the centre, as rows of runs holding
// the image's own 32-bit pixel values. QPainter draws an aliased circle whose box lies on whole
// device pixels the same way wherever it lies, clipped to the image, so stamping these runs gives
// its pixels. At a whole-number pixel ratio a node's box does lie on whole device pixels, and the
// circle is the one QPainter draws at that ratio: runs and offsets are in device pixels.
struct Sprite {
    QImage::Format Format;
    int Ratio;
    int Radius;
    QRgb Fill;
    QRgb Outline;
    struct Run {
        int Dy, Dx, First, Length; // First: index of the run's first value
    };
    std::vector<Run> Runs;
    std::vector<uint32_t> Values;
    // Every pixel of the square from -Inner to +Inner around the centre is painted; -1 if none.
    int Inner = -1;
};

// The circle drawn once onto two different backgrounds: a pixel that comes out the same on both
// was painted (the drawing is opaque and aliased, so a pixel is either replaced or untouched).
std::unique_ptr<Sprite> MakeSprite(QImage::Format format, int ratio, int radius, const QColor& fill,
                                   const QColor& outline) {
    auto sprite = std::make_unique<Sprite>(
        Sprite{format, ratio, radius, fill.rgba(), outline.rgba(), {}, {}, -1});
    const int mapCentre = radius + 4; // QPainter stays within a pixel of the radius
    const int centre = mapCentre * ratio;
    const int size = (2 * mapCentre + 1) * ratio;
    QImage a(size, size, format);
    QImage b(size, size, format);
    a.fill(Qt::black);
    b.fill(Qt::white);
    for (QImage* image : {&a, &b}) {
        image->setDevicePixelRatio(ratio);
        QPainter p(image);
        DrawCircle(p, mapCentre, mapCentre, radius, fill, outline);
    }
    for (int y = 0; y < size; ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < size;) {
            if (rowA[x] != rowB[x]) {
                ++x;
                continue;
            }
            Sprite::Run run{y - centre, x - centre, static_cast<int>(sprite->Values.size()), 0};
            for (; x < size && rowA[x] == rowB[x]; ++x) {
                sprite->Values.push_back(rowA[x]);
                ++run.Length;
            }
            sprite->Runs.push_back(run);
        }
    }
    auto painted = [&a, &b](int x, int y) { return a.pixel(x, y) == b.pixel(x, y); };
    for (int h = 0; h < centre; ++h) {
        for (int d = -h; d <= h; ++d) { // the new square's border
            if (!painted(centre + d, centre - h) || !painted(centre + d, centre + h) ||
                !painted(centre - h, centre + d) || !painted(centre + h, centre + d)) {
                return sprite;
            }
        }
        sprite->Inner = h;
    }
    return sprite;
}

// Sprites are made on first use; a claimed game needs six looks, so the cache stays tiny.
const Sprite& SpriteFor(QImage::Format format, int ratio, int radius, const QColor& fill,
                        const QColor& outline) {
    static std::vector<std::unique_ptr<Sprite>> cache;
    for (const auto& s : cache) {
        if (s->Format == format && s->Ratio == ratio && s->Radius == radius &&
            s->Fill == fill.rgba() && s->Outline == outline.rgba()) {
            return *s;
        }
    }
    constexpr size_t MaxSprites = 64; // only a changing desktop palette or screen could fill it
    if (cache.size() >= MaxSprites) {
        cache.clear();
    }
    cache.push_back(MakeSprite(format, ratio, radius, fill, outline));
    return *cache.back();
}

// Past this the sprites would grow large for a picture no screen shows; such images are painted.
constexpr int MaxStampRatio = 8;

// The whole-number pixel ratio the fast drawing can work at, or 0 when the image must be drawn
// the plain way. Writing pixel values straight into the bits needs the formats whose pixel is the
// colour's ARGB value and an opaque pen (the sprite test above cannot tell a blended pixel from an
// untouched one); the map's image is always such. At a fractional ratio (1.25, 1.5) node centres
// and line ends fall between device pixels, where QPainter rounds each shape its own way.
int StampRatio(const QImage& image, const MapColors& colors) {
    const bool stampable = (image.format() == QImage::Format_RGB32 ||
                            image.format() == QImage::Format_ARGB32_Premultiplied) &&
                           colors.Foreground.alpha() == 255;
    const qreal ratio = image.devicePixelRatio();
    const int whole = qRound(ratio);
    if (!stampable || whole < 1 || whole > MaxStampRatio || ratio != whole) {
        return 0;
    }
    return whole;
}

void Stamp(uchar* bits, qsizetype bytesPerLine, int width, int height, const Sprite& sprite, int cx,
           int cy) {
    for (const Sprite::Run& run : sprite.Runs) {
        const int y = cy + run.Dy;
        if (y < 0 || y >= height) {
            continue;
        }
        int x0 = cx + run.Dx;
        int x1 = x0 + run.Length;
        const uint32_t* src = sprite.Values.data() + run.First;
        if (x0 < 0) {
            src -= x0;
            x0 = 0;
        }
        x1 = std::min(x1, width);
        if (x0 >= x1) {
            continue;
        }
        auto* row = reinterpret_cast<uint32_t*>(bits + y * bytesPerLine);
        std::memcpy(row + x0, src, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
    }
}

// The square tiles of the image that node circles still to be stamped will cover entirely: what a
// line draws there is painted over, so the line may skip them. On the largest web nearly every
// tile is such, which saves most of the link drawing. A tile counts as covered when one circle's
// inner square holds it whole; a tile several circles cover only together is drawn, to no harm.
// A second level of tiles twice as large, covered where all four of their tiles are, lets a line
// skip twice as far at a time. Each level has a ring of uncovered tiles around the image for the
// steps of a line a pixel or two off it; the cut-short tiles at the right and bottom edges are
// never covered either.
class CoveredTiles {
  public:
    // Tiles of 2^shift pixels square, at least 4: a shift, not a division, finds a pixel's tile.
    CoveredTiles(int width, int height, int shift)
        : width_(width),
          height_(height), levels_{Level(width, height, shift), Level(width, height, shift + 1)} {}

    int Shift(int level) const { return levels_[level].Shift; }

    // The square from (cx - inner, cy - inner) to (cx + inner, cy + inner), ends included.
    void Cover(int cx, int cy, int inner) {
        if (inner < 0) {
            return;
        }
        // Whole tiles only, and only those wholly in the image.
        Level& fine = levels_[0];
        const int left = fine.FirstTileFrom(cx - inner), right = fine.TileEndAt(cx + inner, width_);
        const int top = fine.FirstTileFrom(cy - inner),
                  bottom = fine.TileEndAt(cy + inner, height_);
        for (int ty = top; ty < bottom; ++ty) {
            for (int tx = left; tx < right; ++tx) {
                fine.Covered[fine.Index(tx, ty)] = 1;
            }
        }
    }

    // After the last Cover: the large tiles.
    void Finish() {
        const Level& fine = levels_[0];
        Level& coarse = levels_[1];
        for (int ty = 0; 2 * ty + 1 < fine.Rows; ++ty) {
            for (int tx = 0; 2 * tx + 1 < fine.Columns; ++tx) {
                coarse.Covered[coarse.Index(tx, ty)] =
                    fine.Covered[fine.Index(2 * tx, 2 * ty)] &
                    fine.Covered[fine.Index(2 * tx + 1, 2 * ty)] &
                    fine.Covered[fine.Index(2 * tx, 2 * ty + 1)] &
                    fine.Covered[fine.Index(2 * tx + 1, 2 * ty + 1)];
            }
        }
    }

    // Whether the tiles of the level holding the pixels (x1, y1) and (x2, y2) are both covered.
    // Pixels off the image need Outside; those of a line between ends inside it never are (as its
    // writes rely).
    template <bool Outside> bool Covered(int level, int x1, int y1, int x2, int y2) const {
        const Level& l = levels_[level];
        return (l.Covered[PixelIndex<Outside>(l, x1, y1)] &
                l.Covered[PixelIndex<Outside>(l, x2, y2)]) != 0;
    }

  private:
    struct Level {
        Level(int width, int height, int shift)
            : Shift(shift), Tile(1 << shift), Columns((width + Tile - 1) >> shift),
              Rows((height + Tile - 1) >> shift), Stride(Columns + 2),
              Covered(static_cast<size_t>(Stride) * (Rows + 2), 0) {}

        size_t Index(int tx, int ty) const {
            return static_cast<size_t>(ty + 1) * Stride + static_cast<size_t>(tx + 1);
        }
        // The first tile that starts at or after v, and one past the last that ends at or before
        // v and within the extent.
        int FirstTileFrom(int v) const { return v <= 0 ? 0 : (v + Tile - 1) >> Shift; }
        int TileEndAt(int v, int extent) const {
            const int end = std::min(v + 1, extent - extent % Tile);
            return end <= 0 ? 0 : end >> Shift;
        }

        int Shift, Tile, Columns, Rows, Stride;
        std::vector<uint8_t> Covered;
    };

    // A line's steps lie within two pixels of the image; anything further out is held to the
    // ring all the same, so that no look-up can leave the table.
    template <bool Outside> size_t PixelIndex(const Level& l, int x, int y) const {
        if (Outside) {
            x = std::clamp(x, -1, width_);
            y = std::clamp(y, -1, height_);
        }
        return l.Index(x >> l.Shift, y >> l.Shift);
    }

    int width_;
    int height_;
    Level levels_[2];
};

// Tiles of about 4 map pixels, small enough that a node's circle holds a whole one wherever it
// lies: 4 device pixels at ratio 1, 8 at 2 and 3, 16 at 4.
int TileShift(int ratio) {
    int shift = 2;
    while ((2 << shift) <= 4 * ratio) {
        ++shift;
    }
    return shift;
}

// A 1-pixel line between whole-pixel ends, the same pixels QPainter's aliased solid pen sets when
// both ends lie within a pixel of the image (it moves ends further out before stepping, which
// rounds differently: those lines are left to it). Along the longer axis every pixel from one end
// to the other, each end widened by half a pixel (the square cap); across it a 16.16 fixed-point
// position advanced by the slope, with a 26.6 fixed-point start. Returns false when the line is
// not one it can draw.
class LineWriter {
  public:
    LineWriter(QImage& image, QRgb pixel, const CoveredTiles& covered)
        : bits_(reinterpret_cast<uint32_t*>(image.bits())),
          pixelsPerLine_(image.bytesPerLine() / 4), width_(image.width()), height_(image.height()),
          pixel_(pixel), covered_(covered) {}

    bool Draw(int x1, int y1, int x2, int y2) {
        if (!Near(x1, width_) || !Near(x2, width_) || !Near(y1, height_) || !Near(y2, height_)) {
            return false;
        }
        if (x1 == x2 && y1 == y2) {
            Put<true>(x1, y1);
        } else if (Inside(x1, width_) && Inside(x2, width_) && Inside(y1, height_) &&
                   Inside(y2, height_)) {
            Draw<false>(x1, y1, x2, y2);
        } else {
            Draw<true>(x1, y1, x2, y2);
        }
        return true;
    }

  private:
    static bool Near(int v, int extent) { return v >= -1 && v <= extent + 1; }
    // A pixel of the line lies at most one pixel off the box of its ends.
    static bool Inside(int v, int extent) { return v >= 1 && v <= extent - 2; }

    // The steps along the longer axis a, from First to Last - 1, and the position across it as
    // 16.16 fixed point, Across >> 16 at First, advanced by Inc at each step.
    struct Steps {
        int First, Last;
        int64_t Across, Inc;
    };

    // a: the longer axis, b: the other; a1 != a2.
    static Steps Plan(int a1, int b1, int a2, int b2) {
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const int64_t inc = (static_cast<int64_t>(b2 - b1) * 64 * 65536) / ((a2 - a1) * 64);
        const int start = a1 * 64 - 32; // widened by half a pixel at both ends
        int64_t b = static_cast<int64_t>(b1) * 64 * 1024 - (inc >> 1);
        const int a = (start + 32) >> 6;
        const int last = (a2 * 64 + 32 + 32) >> 6;
        const int round = inc > 0 ? 32 : 0;
        b += ((static_cast<int64_t>(a) * 64 + round - start) * inc) >> 6;
        return {a, last, b, inc};
    }

    template <bool Clip> void Draw(int x1, int y1, int x2, int y2) {
        if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
            Walk<Clip, true>(Plan(y1, x1, y2, x2));
        } else {
            Walk<Clip, false>(Plan(x1, y1, x2, y2));
        }
    }

    // The line goes tile by tile along its longer axis. Its steps within one tile along it lie
    // within one tile's width across (the slope is at most 1), so in at most two tiles: when both
    // are covered the steps are skipped. Large tiles first, then the small ones of a large tile
    // not covered whole. The loops hold the image's bits, pitch and pixel in locals: a store
    // through the bits could otherwise be any of the members, to be read again at every pixel.
    template <bool Clip, bool AlongY> void Walk(Steps s) {
        uint32_t* const bits = bits_;
        const qsizetype pitch = pixelsPerLine_;
        const uint32_t pixel = pixel_;
        const auto width = static_cast<unsigned>(width_);
        const auto height = static_cast<unsigned>(height_);
        // Whether the steps from i to end - 1 all lie in covered tiles of the level; if so they
        // are passed.
        auto skip = [this, &s](int level, int i, int end) {
            const int acrossFirst = static_cast<int>(s.Across >> 16);
            const int acrossLast = static_cast<int>((s.Across + (end - 1 - i) * s.Inc) >> 16);
            if (AlongY ? covered_.Covered<Clip>(level, acrossFirst, i, acrossLast, i)
                       : covered_.Covered<Clip>(level, i, acrossFirst, i, acrossLast)) {
                s.Across += (end - i) * s.Inc;
                return true;
            }
            return false;
        };
        // Steps start at -1 at the least (an end within a pixel of the image), so tile boundaries
        // are found by shifting non-negative numbers.
        auto tileEnd = [&s](int i, int shift) {
            return std::min(s.Last, ((i + (1 << shift)) >> shift) << shift);
        };
        const int fine = covered_.Shift(0), coarse = covered_.Shift(1);
        for (int i = s.First; i < s.Last;) {
            const int stop = tileEnd(i, coarse);
            if (skip(1, i, stop)) {
                i = stop;
                continue;
            }
            while (i < stop) {
                const int end = tileEnd(i, fine);
                if (skip(0, i, end)) {
                    i = end;
                    continue;
                }
                for (; i < end; ++i, s.Across += s.Inc) {
                    const int across = static_cast<int>(s.Across >> 16);
                    const int x = AlongY ? across : i;
                    const int y = AlongY ? i : across;
                    if (!Clip ||
                        (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)) {
                        bits[static_cast<qsizetype>(y) * pitch + x] = pixel;
                    }
                }
            }
        }
    }

    template <bool Clip> void Put(int x, int y) {
        if (!Clip || (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
                      static_cast<unsigned>(y) < static_cast<unsigned>(height_))) {
            bits_[static_cast<qsizetype>(y) * pixelsPerLine_ + x] = pixel_;
        }
    }

    uint32_t* bits_;
    qsizetype pixelsPerLine_;
    int width_;
    int height_;
    uint32_t pixel_;
    const CoveredTiles& covered_;
};

bool ValidLink(const ProgramState& state, const WebLink& link) {
    return link.Node1 >= 1 && link.Node1 <= state.Board.NodeCount && link.Node2 >= 1 &&
           link.Node2 <= state.Board.NodeCount;
}

} // namespace

void ClearMap(QImage& image, const MapColors& colors) {
    image.fill(colors.Background);
}

void RedrawWeb(QImage& image, const ProgramState& state, const MapColors& colors) {
    const int ratio = StampRatio(image, colors);
    if (ratio == 0) {
        reference::RedrawWeb(image, state, colors);
        return;
    }
    ClearMap(image, colors);
    const auto& nodes = state.Board.Nodes;
    // Links are opaque and of one colour, so their order does not matter: those reaching far off
    // the map are left to QPainter, in one call. The pen stays one device pixel wide at any
    // ratio, so a link is the line between its ends' device pixels. The circles are stamped over
    // them afterwards: first the tiles they will hide entirely are marked, for the links to skip.
    const Sprite& white =
        SpriteFor(image.format(), ratio, NodeRadius, PaletteColor(FreeColor), colors.Foreground);
    CoveredTiles covered(image.width(), image.height(), TileShift(ratio));
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = nodes[static_cast<size_t>(i)];
        covered.Cover(node.X * ratio, node.Y * ratio, white.Inner);
    }
    covered.Finish();
    std::vector<QLine> farLines;
    LineWriter writer(image, colors.Foreground.rgba(), covered);
    for (int i = 1; i <= state.Board.LinkCount; ++i) {
        const WebLink& link = state.Board.Links[static_cast<size_t>(i)];
        if (ValidLink(state, link)) {
            const WebNode& a = nodes[static_cast<size_t>(link.Node1)];
            const WebNode& b = nodes[static_cast<size_t>(link.Node2)];
            if (!writer.Draw(a.X * ratio, a.Y * ratio, b.X * ratio, b.Y * ratio)) {
                farLines.emplace_back(a.X, a.Y, b.X, b.Y);
            }
        }
    }
    if (!farLines.empty()) {
        QPainter p(&image);
        // A clip, even the whole image, lets QPainter write the pen's pixels straight into the
        // bits instead of blending them one at a time; the pixels are the same. The clip is in
        // map pixels.
        p.setClipRect(
            QRect(0, 0, (image.width() + ratio - 1) / ratio, (image.height() + ratio - 1) / ratio));
        p.setPen(OutlinePen(colors.Foreground));
        p.drawLines(farLines.data(), static_cast<int>(farLines.size()));
    }
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = nodes[static_cast<size_t>(i)];
        Stamp(bits, bytesPerLine, image.width(), image.height(), white, node.X * ratio,
              node.Y * ratio);
    }
    DrawGridDots(image, state, colors);
}

void DrawNode(QImage& image, const ProgramState& state, int16_t n, const MapColors& colors) {
    if (n < 1 || n > state.Board.NodeCount) {
        return;
    }
    const int ratio = StampRatio(image, colors);
    if (ratio == 0) {
        reference::DrawNode(image, state, n, colors);
        return;
    }
    const WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
    int16_t code = 0;
    int radius = 0;
    NodeLook(node, code, radius);
    const Sprite& sprite =
        SpriteFor(image.format(), ratio, radius, PaletteColor(code), colors.Foreground);
    Stamp(image.bits(), image.bytesPerLine(), image.width(), image.height(), sprite, node.X * ratio,
          node.Y * ratio);
}

void DrawGridDots(QImage& image, const ProgramState& state, const MapColors& colors) {
    if (!state.Editor.GridVisible || state.Editor.GridSpacing <= 0) {
        return;
    }
    const bool haveGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (haveGui) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    const QRgb dot = colors.Foreground.rgb();
    // The grid lies on map pixels; on an image of a higher pixel ratio each dot is one device
    // pixel at the top left of its map pixel.
    const qreal ratio = image.devicePixelRatio();
    const int w = qRound(image.width() / ratio);
    const int h = qRound(image.height() / ratio);
    // The extent is inclusive: a dot on the right or bottom edge falls on the pixel just outside
    // the last column or row, which the image does not hold.
    for (int x = 0; x <= w; x += state.Editor.GridSpacing) {
        for (int y = 0; y <= h; y += state.Editor.GridSpacing) {
            if (x < w && y < h) {
                image.setPixel(qRound(x * ratio), qRound(y * ratio), dot);
            }
        }
    }
    if (haveGui) {
        QGuiApplication::restoreOverrideCursor();
    }
}

namespace reference {

void RedrawWeb(QImage& image, const ProgramState& state, const MapColors& colors) {
    ClearMap(image, colors);
    {
        QPainter p(&image);
        p.setPen(OutlinePen(colors.Foreground));
        const auto& nodes = state.Board.Nodes;
        for (int i = 1; i <= state.Board.LinkCount; ++i) {
            const WebLink& link = state.Board.Links[static_cast<size_t>(i)];
            if (!ValidLink(state, link)) {
                continue;
            }
            const WebNode& a = nodes[static_cast<size_t>(link.Node1)];
            const WebNode& b = nodes[static_cast<size_t>(link.Node2)];
            p.drawLine(a.X, a.Y, b.X, b.Y);
        }
        const QColor white = PaletteColor(FreeColor);
        for (int i = 1; i <= state.Board.NodeCount; ++i) {
            const WebNode& node = nodes[static_cast<size_t>(i)];
            DrawCircle(p, node.X, node.Y, NodeRadius, white, colors.Foreground);
        }
    }
    DrawGridDots(image, state, colors);
}

void DrawNode(QImage& image, const ProgramState& state, int16_t n, const MapColors& colors) {
    if (n < 1 || n > state.Board.NodeCount) {
        return;
    }
    const WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
    int16_t code = 0;
    int radius = 0;
    NodeLook(node, code, radius);
    QPainter p(&image);
    DrawCircle(p, node.X, node.Y, radius, PaletteColor(code), colors.Foreground);
}

} // namespace reference
} // namespace mesk
