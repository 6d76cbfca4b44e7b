#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"

namespace tt {

// Every baked clip, by name. It reads only the bake's index; the speaker opens a clip when it is played.
class SoundLibrary {
public:
    // `folder` is the baked content's audio/. Throws std::runtime_error when it has no sound index.
    explicit SoundLibrary(const std::filesystem::path& folder);

    // Absent when there is no clip of that name.
    Sound find(std::string_view name) const;

private:
    std::map<std::string, SoundInfo, std::less<>> clips_;
};

}  // namespace tt
