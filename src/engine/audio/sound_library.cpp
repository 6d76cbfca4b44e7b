/*
 * Loads the bake's index into a map from clip name to file and length, then answers lookups from
 * it.
 */
#include "engine/audio/sound_library.h"

#include <fstream>
#include <stdexcept>

namespace tt {

SoundLibrary::SoundLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path indexFile = folder / "index.txt";
    std::ifstream index(indexFile);
    std::string name;
    float seconds = 0;
    while (index >> name >> seconds) clips_[name] = {name, folder / (name + ".ogg"), seconds};
    // The loop must have stopped at the end of the file; a missing index fails without reaching
    // it.
    if (!index.eof()) throw std::runtime_error("cannot read the sound index " + indexFile.string());
}

Sound SoundLibrary::find(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? Sound() : Sound(found->second);
}

}  // namespace tt
