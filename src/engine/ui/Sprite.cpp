/*
 * Paints an image with optional borders, partial fill, flipping and kept proportions. Paint works
 * out the image's rectangle and magnification, packs the region and its margins into Slices, flips
 * them, and then draws them whole or through a linear or radial fill. The fills work by adding
 * limits to the canvas around a normal draw and taking them off again, so that later painting is
 * not cut.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace skerrow {

REFLECT(ImageWidget, Widget, FIELDS(Fill, FillTowards, FlipX, FlipY, KeepAspect, Additive));
REFLECT(Sprite, ImageWidget, FIELDS(Atlas, Image));
REFLECT(Picture, ImageWidget, FIELDS(Image));

namespace {

const ContentRule SpritesExist("Sprites", [](ContentCheck& check) {
    for (const Ref<Sprite>& sprite : check.All<Sprite>())
        check.Expect(sprite->Image.empty() || sprite->Atlas.Has(sprite->Image), *sprite,
                     fmt::format("the atlas {} has no sprite '{}'", sprite->Atlas.Name, sprite->Image));
});

/// An image with the margins that do not stretch, as fractions of it and in units.
struct Slices {
    ImageRegion Region;
    Vec2 LowShare{0}, HighShare{0};
    Vec2 Low{0}, High{0};

    // Draws a grid of three by three cells in which only the middle row and column stretch.
    // Without borders the outer cells have no extent, and Canvas::Draw drops them.
    void Draw(Canvas& canvas, Rect area, Color tint) const {
        const Vec2 span = Region.TopRight - Region.BottomLeft;
        const std::array uvs{Region.BottomLeft, Region.BottomLeft + span * LowShare, Region.TopRight - span * HighShare,
                             Region.TopRight};
        const std::array points{area.Min, area.Min + Low, area.Max - High, area.Max};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                canvas.Draw({Region.Page, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}},
                            Rect{{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}}, tint);
    }

    void Flip(int axis) {
        // Swapped corners make the image's span negative, which mirrors it; the margins change
        // sides with it, or the wrong border would be kept unstretched.
        std::swap(Region.BottomLeft[axis], Region.TopRight[axis]);
        std::swap(LowShare[axis], HighShare[axis]);
        std::swap(Low[axis], High[axis]);
    }
};

Vec2 SizeOf(const Artwork& artwork) {
    if (artwork.Drawing)
        return artwork.Drawing->Size();
    return artwork.Pixels ? Vec2(artwork.Pixels->Width(), artwork.Pixels->Height()) : Vec2(0);
}

/// How much the drawing is magnified. Borders keep their size while they fit; those of a strip follow its thickness.
float ArtScale(Vec2 size, Vec2 nativeSize, const Borders& borders) {
    const Vec2 stretch = size / nativeSize;
    // Without borders the scale decides only how finely the image is rendered, so the larger
    // stretch is taken.
    if (!borders.Horizontal() && !borders.Vertical())
        return std::max(stretch.x, stretch.y);

    // A bar 300 by 30 from a drawing 100 by 60, with left and right borders of 20, is scaled by
    // 0.5 and has ends 10 wide. The limits below shrink borders that would otherwise overlap.
    float scale = !borders.Vertical() ? stretch.y : !borders.Horizontal() ? stretch.x : 1;
    if (borders.Horizontal())
        scale = std::min(scale, size.x / (borders.Left + borders.Right));
    if (borders.Vertical())
        scale = std::min(scale, size.y / (borders.Top + borders.Bottom));
    return scale;
}

/// A bordered image is shortened, so that a bar keeps its round end; what cannot be shortened is cut.
void DrawLinearFill(Canvas& canvas, const Slices& slices, Rect area, Color tint, FillDirection direction, float fill) {
    const int axis = direction == FillDirection::Right || direction == FillDirection::Left ? 0 : 1;
    const bool rising = direction == FillDirection::Right || direction == FillDirection::Up;
    const float sign = rising ? 1 : -1;
    const float start = (rising ? area.Min : area.Max)[axis];
    const float length = (area.Max - area.Min)[axis] * fill;
    // Never shorter than its two borders: with 200 units, a fill of 0.25 and margins of 60, the
    // image is drawn 60 long and the limit cuts it at 50.
    if (const float margins = slices.Low[axis] + slices.High[axis]; margins > 0)
        (rising ? area.Max : area.Min)[axis] = start + sign * std::max(length, margins);

    // Rising fills keep what lies below start + length, falling ones what lies above start -
    // length.
    HalfPlane limit{{0, 0}, sign * start + length};
    limit.Normal[axis] = -sign;
    canvas.Limits.push_back(limit);
    slices.Draw(canvas, area, tint);
    canvas.Limits.pop_back();
}

/// In two wedges, since only one of up to half a turn is convex.
void DrawRadialFill(Canvas& canvas, const Slices& slices, Rect area, Color tint, FillDirection direction, float fill) {
    const Vec2 centre = (area.Min + area.Max) / 2.0f;
    const float sense = direction == FillDirection::Clockwise ? 1 : -1;
    // Turns are counted from straight up. A clockwise fill of 0.25 keeps what is right of the
    // centre and above it, the upper right quarter; side picks which side of the line is kept.
    const auto beyond = [&](float turns, float side) {
        const float angle = turns * 2 * Pi;
        const Vec2 normal = side * Vec2(sense * std::cos(angle), -std::sin(angle));
        return HalfPlane{normal, -Dot(normal, centre)};
    };
    // A fill of 0.75 is drawn as 0 to 0.5 and then 0.5 to 0.75.
    for (float from = 0; from < fill; from += 0.5f) {
        canvas.Limits.insert(canvas.Limits.end(), {beyond(from, 1), beyond(std::min(fill, from + 0.5f), -1)});
        slices.Draw(canvas, area, tint);
        canvas.Limits.resize(canvas.Limits.size() - 2);
    }
}

} // namespace

Vec2 ImageWidget::NativeSize() const {
    return SizeOf(Shown());
}

void ImageWidget::Measure() {
    // Waits until there is an image to measure, then acts once, so a size of zero set later is
    // left alone.
    if (Measured || !Shown())
        return;
    Measured = true;
    if (Size == Vec2(0))
        UseNativeSize();
}

Rect ImageWidget::ImageRect(Vec2 nativeSize) const {
    const Rect area = LocalRect();
    if (!KeepAspect)
        return area;
    const Vec2 stretch = Size / nativeSize;
    // A native size of 50 by 50 in 200 by 100 stretches by 2, the smaller ratio, and leaves 50
    // units free on the left and right.
    const Vec2 inset = (Size - nativeSize * std::min(stretch.x, stretch.y)) / 2.0f;
    return {area.Min + inset, area.Max - inset};
}

void ImageWidget::Paint(Canvas& canvas) {
    const Artwork artwork = Shown();
    if (!artwork || !(Size.x > 0 && Size.y > 0 && Fill > 0))
        return;

    const Vec2 nativeSize = SizeOf(artwork);
    const Rect area = ImageRect(nativeSize);
    const Borders borders = artwork.Drawing ? artwork.Drawing->GetBorders() : Borders{};
    const float scale = ArtScale(area.Size(), nativeSize, borders);
    const ImageRegion region = artwork.Drawing
                                   ? ImageCache::Shared().RegionOf(*artwork.Drawing, canvas.PixelsPerUnit * scale)
                                   : ImageRegion{artwork.Pixels.get()};
    const Vec2 low(borders.Left, borders.Bottom);
    const Vec2 high(borders.Right, borders.Top);
    Slices slices{region, low / nativeSize, high / nativeSize, low * scale, high * scale};
    // Only the image is mirrored: the fill direction is applied afterwards and stays as set.
    if (FlipX)
        slices.Flip(0);
    if (FlipY)
        slices.Flip(1);

    canvas.Style.Blend = Additive ? QuadBlend::Additive : QuadBlend::Alpha;
    if (Fill >= 1)
        slices.Draw(canvas, area, Tint);
    else if (FillTowards == FillDirection::Clockwise || FillTowards == FillDirection::Anticlockwise)
        DrawRadialFill(canvas, slices, area, Tint, FillTowards, Fill);
    else
        DrawLinearFill(canvas, slices, area, Tint, FillTowards, Fill);
}

} // namespace skerrow
