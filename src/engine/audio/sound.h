#pragma once

#include <filesystem>
#include <string>

namespace tt {

class Field;

// A baked clip. The library owns it.
struct SoundInfo {
    std::string name;  // its recipe's path under content/audio, without the extension
    std::filesystem::path file;
    float seconds = 0;
};

// Names a clip of the library; cheap to copy, and absent by default.
class Sound {
public:
    Sound() = default;
    explicit Sound(const SoundInfo& info) : info_(&info) {}

    explicit operator bool() const { return info_ != nullptr; }
    const SoundInfo* operator->() const { return info_; }
    bool operator==(const Sound&) const = default;

private:
    const SoundInfo* info_ = nullptr;
};

// In a scene: the clip's name.
void read(const Field& field, Sound& out);

}  // namespace tt
