#pragma once

#include <string>
#include <string_view>

namespace tt {

// Both use the standard alphabet. Text with any other letter before its padding gives no bytes.
std::string encodeBase64(std::string_view bytes);
std::string decodeBase64(std::string_view text);

}  // namespace tt
