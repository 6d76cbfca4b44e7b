#include <libimagequant.h>

#include <algorithm>
#include <cstdlib>

#include "bake/sheet_painter.h"
#include "common/png.h"

namespace tt {
namespace {

constexpr int kSpeed = 5;            // of the quantiser: 1 is slowest, 10 roughest
constexpr int kVisibleError = 4;     // of 255, in one channel
constexpr double kTolerated = 0.01;  // the share of smooth pixels that may be visibly off

struct Indexed {
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> palette;  // RGBA
};

// No dithering: on flat colours it shows as grain, and it packs badly.
Indexed quantise(const Picture& picture) {
    const std::shared_ptr<liq_attr> options(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(options.get(), kSpeed);
    const std::shared_ptr<liq_image> image(
        liq_image_create_rgba(options.get(), picture.rgba.data(), picture.width, picture.height, 0),
        liq_image_destroy);
    const std::shared_ptr<liq_result> result(liq_quantize_image(options.get(), image.get()),
                                             liq_result_destroy);
    if (!result) throw std::runtime_error("cannot choose a palette");
    liq_set_dithering_level(result.get(), 0);

    Indexed indexed{.indices = std::vector<std::uint8_t>(picture.rgba.size() / 4)};
    liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(), indexed.indices.size());
    const liq_palette* palette = liq_get_palette(result.get());
    for (const liq_color& colour : std::span(palette->entries, palette->count)) {
        indexed.palette.insert(indexed.palette.end(), {colour.r, colour.g, colour.b, colour.a});
    }

    // The margin must stay perfectly clear, or a faint box would show around a glow.
    const std::size_t clear = indexed.indices.front() * 4;
    std::fill_n(&indexed.palette[clear], 4, 0);
    return indexed;
}

// How far apart two colours look once they are blended.
int difference(const std::uint8_t* a, const std::uint8_t* b) {
    int largest = std::abs(a[3] - b[3]);
    for (int channel = 0; channel < 3; ++channel) {
        largest = std::max(largest, std::abs(a[channel] * a[3] - b[channel] * b[3]) / 255);
    }
    return largest;
}

// Along an outline a slightly wrong colour cannot be seen; in a flat or shaded area it makes bands.
bool looksTheSame(const Picture& picture, const Indexed& indexed) {
    const std::size_t rowBytes = picture.width * 4;
    double smooth = 0, off = 0;
    for (std::size_t i = picture.width; i < indexed.indices.size(); ++i) {
        const std::uint8_t* pixel = &picture.rgba[i * 4];
        if (pixel[3] == 0) continue;
        if (std::max(difference(pixel, pixel - 4), difference(pixel, pixel - rowBytes)) > kVisibleError)
            continue;
        ++smooth;
        off += difference(pixel, &indexed.palette[indexed.indices[i] * 4]) >= kVisibleError;
    }
    return off <= smooth * kTolerated;
}

}  // namespace

std::string packPicture(const Picture& picture) {
    const Indexed indexed = quantise(picture);
    return encodePng(looksTheSame(picture, indexed)
                         ? PngImage{picture.width, picture.height, indexed.indices, indexed.palette}
                         : PngImage{picture.width, picture.height, picture.rgba},
                     PngEffort::Small);
}

}  // namespace tt
