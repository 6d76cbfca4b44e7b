/*
 * Writes a PNG in memory: the signature, then chunks for the header, an optional palette, the
 * pixels and the end. Whether the image has a palette decides the colour type, the row filter and
 * the extra chunks, so these must agree. Rows are filtered first and then compressed as one block.
 */
#include "common/png.h"

#include <libdeflate.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tt {
namespace {

constexpr char kPaletteColours = 3, kRgbaColours = 6;
constexpr std::uint8_t kNoFilter = 0, kUpFilter = 2;

// The byte order of PNG: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string chunk(const char* type, const std::string& data) {
    // The checksum covers the type and the data but not the length, so these two are joined first.
    const std::string body = type + data;
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// True colour packs best as differences from the row above, palette indices as they are.
std::vector<std::uint8_t> filteredRows(const PngImage& image) {
    // Works for both kinds of pixel, four bytes or one, but needs a height above 0 and rows
    // without padding.
    const std::size_t stride = image.pixels.size() / image.height;
    std::vector<std::uint8_t> rows(image.pixels.size() + image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[y * stride];
        std::uint8_t* out = &rows[y * (stride + 1)];
        if (y > 0 && image.palette.empty()) {
            out[0] = kUpFilter;
            // Differences wrap around at 256: 3 below 5 is stored as 254, and the reader's 5 + 254
            // gives 3 again. They are taken from the unfiltered row above, which the first row
            // lacks.
            std::transform(row, row + stride, row - stride, out + 1, std::minus<std::uint8_t>());
        } else {
            out[0] = kNoFilter;
            std::copy_n(row, stride, out + 1);
        }
    }
    return rows;
}

std::string compress(const std::vector<std::uint8_t>& bytes, PngEffort effort) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(static_cast<int>(effort)), libdeflate_free_compressor);
    // The bound is large enough for any input of this size, so compressing cannot run out of room;
    // the string is then cut to what was used.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), 0);
    packed.resize(
        libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

std::string paletteChunks(std::span<const std::uint8_t> palette) {
    if (palette.empty()) return {};
    std::string colours, alphas;
    // PNG keeps opacity apart from colour: 10, 20, 30, 255 puts three bytes into PLTE and one into
    // tRNS.
    for (std::size_t i = 0; i < palette.size(); ++i) (i % 4 == 3 ? alphas : colours) += char(palette[i]);
    return chunk("PLTE", colours) + chunk("tRNS", alphas);
}

}  // namespace

std::string encodePng(const PngImage& image, PngEffort effort) {
    // Eight bits per sample, the colour type, and then the standard compression, the standard
    // filters and no interlacing.
    const std::string format = {8, image.palette.empty() ? kRgbaColours : kPaletteColours, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(image.width) + bigEndian(image.height) + format) +
           paletteChunks(image.palette) + chunk("IDAT", compress(filteredRows(image), effort)) +
           chunk("IEND", {});
}

}  // namespace tt
