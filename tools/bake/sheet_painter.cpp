/*
 * Paints the parts of a sheet one at a time into trimmed pictures with unpremultiplied colour.
 * paint first asks librsvg roughly where a part lies, using a view of the whole sheet that is
 * opened once. It then opens a view of just that area and renders the part into a Raster. The
 * painted pixels are cut out with a clear margin, and their place is turned back from pixels to px
 * of the drawing.
 */
#include "bake/sheet_painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/sheet_file.h"

namespace tt {
namespace {

constexpr double kSlack = 48;       // px around a part's outline, for blurs and mitred corners
constexpr int kLargestSide = 4096;  // pixels; every tablet takes a texture this large

// Right and bottom are one past the last pixel.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Cairo's pixels: premultiplied, alpha in the top byte.
struct Raster {
    int width, height;
    std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(std::size_t(width) * height);
    std::uint32_t at(int x, int y) const { return argb[std::size_t(y) * width + x]; }
};

void throwIf(GError* error) {
    if (!error) return;
    const std::runtime_error failure(error->message);
    g_error_free(error);
    throw failure;
}

void render(RsvgHandle* document, const std::string& id, Raster& raster) {
    // Cairo draws straight into the raster's own memory. Four bytes a pixel is also the stride
    // that Cairo asks for in this format.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.argb.data()), CAIRO_FORMAT_ARGB32, raster.width,
        raster.height, raster.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(raster.width), double(raster.height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(document, context, ("#" + id).c_str(), &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Thrown only now, so that the context and surface are freed on failure too.
    throwIf(error);
}

PixelBox paintedPixels(const Raster& raster) {
    // Begins inside out, so that the first painted pixel sets every side: one at 3,5 gives 3, 5,
    // 4, 6. If none is painted the width stays negative, which paint refuses.
    PixelBox box{raster.width, raster.height, 0, 0};
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.at(x, y) == 0) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box;
}

// Divides the colour by alpha, rounding to nearest: value 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Clear pixels are skipped and keep the zeros that cutOut's resize put there.
void unpremultiply(std::uint32_t argb, std::uint8_t* rgba) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return;
    for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t value = argb >> (16 - 8 * channel) & 0xff;
        rgba[channel] = std::min(255u, (value * 255 + alpha / 2) / alpha);
    }
    rgba[3] = alpha;
}

Picture cutOut(const Raster& raster, const PixelBox& box, int sideMargin) {
    Picture picture{.width = box.width() + 2 * sideMargin, .height = box.height() + 2 * kSpriteMargin};
    picture.rgba.resize(std::size_t(picture.width) * picture.height * 4);
    for (int y = 0; y < box.height(); ++y) {
        std::uint8_t* row = &picture.rgba[(std::size_t(y + kSpriteMargin) * picture.width + sideMargin) * 4];
        for (int x = 0; x < box.width(); ++x)
            unpremultiply(raster.at(box.left + x, box.top + y), row + x * 4);
    }
    return picture;
}

void checkSize(const Part& part, double width, double height, int limit) {
    if (std::max(width, height) <= limit) return;
    throw std::runtime_error("\"" + part.id + "\" would be over " + std::to_string(kLargestSide) +
                             " pixels across; split it or lower its data-density");
}

}  // namespace

SheetPainter::SheetPainter(const SheetDrawing& drawing)
    : drawing_(drawing), whole_(openView(drawing.viewBox)) {}

// librsvg sizes its scratch layers by the outermost viewport. A view of just the part keeps them small,
// and does not cut off what is translucent outside the viewBox.
SheetPainter::Document SheetPainter::openView(const Area& view) const {
    std::ostringstream svg;
    // The default 6 digits would turn 1234.5678 into 1234.57 and move the view off the pixel grid.
    svg.precision(12);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" << view.x << ' '
        << view.y << ' ' << view.width << ' ' << view.height << "\">" << drawing_.nestedSvg << "</svg>";
    const std::string text = svg.str();
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    throwIf(error);
    return {handle, g_object_unref};
}

Area SheetPainter::roughBounds(const Part& part) const {
    const Area& box = drawing_.viewBox;
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(whole_.get(), ("#" + part.id).c_str(), &viewport, &ink, nullptr,
                                       &error);
    throwIf(error);
    // Ink is measured from the viewBox's corner, hence the added box.x and box.y. An outline 100
    // px wide becomes 100 + 2 * 48 = 196.
    return {box.x + ink.x - kSlack, box.y + ink.y - kSlack, ink.width + 2 * kSlack, ink.height + 2 * kSlack};
}

Picture SheetPainter::paint(const Part& part) const {
    // All parts share one pixel grid, so they meet without seams. A tile is a whole number of pixels wide.
    const Area& box = drawing_.viewBox;
    // A sheet 101 px wide at density 1.5 would need 151.5 pixels; the tile gets 152, and its
    // density becomes 152 / 101 to fit.
    const int tileWidth = std::max(1L, std::lround(box.width * part.density));
    const double density = part.tiles ? tileWidth / box.width : part.density;
    // Moves a position back to the pixel edge at or before it: at density 1.5, 11 px from the
    // start is pixel 16.5, so 16, which is 10.67 px.
    const auto snap = [&](double px, double start) {
        return start + std::floor((px - start) * density) / density;
    };

    const Area rough = roughBounds(part);
    // The extra pixel makes up for snap, which moves the start back by less than one pixel.
    const double width = part.tiles ? tileWidth : std::ceil(rough.width * density) + 1;
    const double height = std::ceil(rough.height * density) + 1;
    // Checked before the raster is allocated, and loosely, since the rough area includes slack
    // that is trimmed later. The picture itself must meet the strict limit below.
    checkSize(part, width, height, 4 * kLargestSide);
    const Area view{part.tiles ? box.x : snap(rough.x, box.x), snap(rough.y, box.y), width / density,
                    height / density};
    Raster raster{int(width), int(height)};
    render(openView(view).get(), part.id, raster);

    PixelBox painted = paintedPixels(raster);
    if (painted.width() <= 0) throw std::runtime_error("\"" + part.id + "\" paints nothing");
    // A tile keeps its full width even where its sides are clear, or its copies would repeat too
    // closely. For the same reason it gets no side margin, which would show as a gap.
    if (part.tiles) painted = {0, painted.top, tileWidth, painted.bottom};

    const int sideMargin = part.tiles ? 0 : kSpriteMargin;
    Picture picture = cutOut(raster, painted, sideMargin);
    checkSize(part, picture.width, picture.height, kLargestSide);
    picture.density = density;
    // Without the margin, unlike `corner`. At density 1.5, 6 pixels are 4 px.
    picture.painted = {view.x + painted.left / density, view.y + painted.top / density,
                       painted.width() / density, painted.height() / density};
    picture.corner = {picture.painted.x - sideMargin / density, picture.painted.y - kSpriteMargin / density};
    return picture;
}

}  // namespace tt
