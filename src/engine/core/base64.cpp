/*
 * Converts bytes to base64 text and back by shifting them through a small bit buffer, in which
 * `held` counts the bits not yet used.
 */
#include "engine/core/base64.h"

namespace tt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6;) text += kAlphabet[bits >> (held -= 6) & 63];
    }
    // The bits left over are filled up with zeros to a whole letter. The byte 77 gives 19, T, then
    // its last two bits give 16, Q, and the padding makes it TQ==.
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return {};
        bits = bits << 6 | static_cast<unsigned>(value);
        held += 6;
        if (held < 8) continue;
        held -= 8;
        bytes += static_cast<char>(bits >> held);
    }
    return bytes;
}

}  // namespace tt
