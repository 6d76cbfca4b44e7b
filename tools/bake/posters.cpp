// content/sample_ads/NAME.svg becomes NAME.png: plain picture files, as anyone's folder of ads would hold.
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/bakery.h"

namespace tt {
namespace {

// Cairo hands over the PNG in pieces, in order; each is added to the string that paintPoster
// passes as `file`.
cairo_status_t append(void* file, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(file)->append(bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
}

// Paints the SVG at its own size in pixels and returns the PNG's bytes. A drawing without such a
// size, as with a width in percent, is refused.
std::string paintPoster(const std::string& source) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr),
        g_object_unref);
    RsvgRectangle page{};
    if (!drawing || !rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &page.width, &page.height)) {
        throw std::runtime_error("not an SVG drawing with a width and a height");
    }
    cairo_surface_t* paper =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(page.width), int(page.height));
    cairo_t* brush = cairo_create(paper);
    std::string file;
    if (rsvg_handle_render_document(drawing.get(), brush, &page, nullptr)) {
        cairo_surface_write_to_png_stream(paper, append, &file);
    }
    cairo_destroy(brush);
    cairo_surface_destroy(paper);
    // A failed rendering skips the PNG and so leaves `file` empty. The throw waits until brush and
    // paper are freed, as nothing else would free them.
    if (file.empty()) throw std::runtime_error("cannot be painted");
    return file;
}

}  // namespace

void bakePosters(Bakery& bakery) {
    const fs::path folder = bakery.source / "sample_ads";
    const std::string version = bakery.version("posters");
    bakery.forEach(filesUnder(folder, ".svg"), [&](const fs::path& file) {
        const std::string source = readFile(file);
        // The key holds the drawing's text but not its path, so a renamed poster is still found in
        // the cache.
        bakery.write(bakery.shipped / "sample_ads" / (nameUnder(folder, file) + ".png"),
                     bakery.cache.remember(version + source, [&] { return paintPoster(source); }));
    });
}

}  // namespace tt
