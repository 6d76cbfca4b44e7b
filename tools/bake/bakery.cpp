/*
 * Runs the work of a bake step over many files at once and gathers results and failures behind one
 * mutex. Every path written is noted in written_, and removeLeftovers deletes what is not noted
 * there, so it must wait until all the steps have succeeded.
 */
#include "bake/bakery.h"

#include "common/parallel.h"

namespace tt {

Bakery::Bakery(fs::path project, fs::path build, fs::path cacheFolder)
    : project(project),
      source(project / "content"),
      shipped(build / "content"),
      generated(build / "generated"),
      cache(std::move(cacheFolder)) {}

void Bakery::forEach(const std::vector<fs::path>& files, const std::function<void(const fs::path&)>& work) {
    inParallel(files, [&](const fs::path& file) {
        try {
            work(file);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            errors_.insert(file.lexically_relative(project).string() + ": " + error.what());
        }
    });
}

void Bakery::write(const fs::path& path, std::string_view contents) {
    {
        const std::lock_guard lock(mutex_);
        if (!written_.insert(path).second) {
            throw std::runtime_error("another file also bakes to " + path.filename().string());
        }
    }
    // No lock is needed here: the insert above lets only one caller through for a path.
    if (tryReadFile(path) != contents) writeFile(path, contents);
}

std::string Bakery::version(std::string_view prefix) const {
    std::string code;
    for (const fs::path& file : filesUnder(project / "tools/bake")) {
        // The prefix "scene", for one, takes in scenes.cpp and both scene_expander files.
        if (file.filename().string().starts_with(prefix)) code += readFile(file);
    }
    return fingerprint(code);
}

void Bakery::removeLeftovers() const {
    for (const fs::path& folder : {shipped, generated}) {
        for (const fs::path& file : filesUnder(folder)) {
            if (!written_.contains(file)) fs::remove(file);
        }
    }
}

}  // namespace tt
