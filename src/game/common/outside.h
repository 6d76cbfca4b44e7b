#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"

// For the panels that show what came from outside the game. None of it is trusted.
namespace tt {

// An address that the scene leaves empty is taken from the settings. Returns whether there is one.
bool fillAddress(std::string& address, std::string_view setting);

// Hands a web or store link to the system as it is, and ignores anything else.
void openLink(const std::string& link);

// The store keeps a picture as Base64 text of a JPEG. One that is missing or broken reads as empty.
std::string pictureAsText(const Sprite& picture);
Sprite cachedPicture(std::string_view key);

// With an empty picture it leaves the slot as it was, and returns false.
bool showPicture(Image& slot, const Sprite& picture);

}  // namespace tt
