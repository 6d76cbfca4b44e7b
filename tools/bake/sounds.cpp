// Bakes each recipe and tune to audio/NAME.ogg, and lists their lengths in audio/index.txt.

#include <cstdio>

#include "bake/bakery.h"

namespace tt {
namespace {

std::string shellQuoted(const fs::path& path) {
    std::string quoted = "'";
    // A quote cannot be escaped within single quotes, so the string is closed, an escaped quote
    // added and the string opened again: it's becomes 'it'\''s'.
    for (const char letter : path.string()) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
    return quoted + "'";
}

// The script tells its own complaints on standard error.
std::string runScript(const fs::path& script, const fs::path& recipe) {
    // The "e" closes the pipe's descriptor in programs that are started from other threads
    // meanwhile.
    FILE* pipe = popen(("bash " + shellQuoted(script) + " " + shellQuoted(recipe)).c_str(), "re");
    if (!pipe) throw std::runtime_error("cannot run " + script.string());
    std::string printed;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, pipe)) printed.append(block, size);
    // The exit status is known only after all the output has been read, so output that was cut
    // short is dropped here by the exception.
    if (pclose(pipe) != 0) throw std::runtime_error("this sound cannot be baked");
    return printed;
}

}  // namespace

void bakeSounds(Bakery& bakery) {
    const fs::path audio = bakery.source / "audio";
    const std::string version = bakery.version("sound");
    // Tunes take longest, so they go first.
    std::vector<fs::path> files = filesUnder(audio, ".abc");
    for (const fs::path& recipe : filesUnder(audio, ".recipe")) files.push_back(recipe);

    std::mutex mutex;
    // Files may finish in any order; the set sorts their lines, so the index comes out the same
    // each time.
    std::set<std::string> lines;
    bakery.forEach(files, [&](const fs::path& file) {
        const std::string name = nameUnder(audio, file);
        // The index puts a space between name and length, so one within the name would blur where
        // it ends.
        if (name.find(' ') != std::string::npos)
            throw std::runtime_error("a sound's name cannot hold a space");
        const std::string baked = bakery.cache.remember(version + readFile(file), [&] {
            return runScript(bakery.project / "tools/bake/sound.sh", file);
        });

        // The script prints the length on a line of its own and then the sound. The count includes
        // the line break, which later ends the line in the index.
        const std::size_t lengthSize = baked.find('\n') + 1;
        bakery.write(bakery.shipped / "audio" / (name + ".ogg"), baked.substr(lengthSize));
        // Taken only now, so that baking and writing do not wait for each other.
        const std::lock_guard lock(mutex);
        lines.insert(name + " " + baked.substr(0, lengthSize));
    });

    std::string index;
    for (const std::string& line : lines) index += line;
    bakery.write(bakery.shipped / "audio/index.txt", index);
}

}  // namespace tt
