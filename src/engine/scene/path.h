#pragma once

#include <string_view>
#include <utility>

namespace tt {

class Object;

// "truck/bed/load" gives "truck" and "bed/load".
std::pair<std::string_view, std::string_view> splitPath(std::string_view path);

// Steps from an object by child names, "#2" for a child by index, "." and ".."; null if it leads nowhere.
Object* followPath(Object& from, std::string_view path);

}  // namespace tt
