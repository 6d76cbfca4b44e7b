#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "bake/cache.h"

namespace tt {

// What the steps of a bake share: where things come from, where they go, and what went wrong.
//
// Every step does all its work on every run, and the cache makes that quick. So there are no
// timestamps to go stale, and a file that no step wrote is known to be left over.
class Bakery {
public:
    Bakery(fs::path project, fs::path build, fs::path cacheFolder);

    const fs::path project;
    const fs::path source;     // content/
    const fs::path shipped;    // build/content/: what the game reads
    const fs::path generated;  // build/generated/: what scenes may import besides content/
    const Cache cache;

    // Runs `work` for each file, in parallel. What it throws is reported under that file's name.
    void forEach(const std::vector<fs::path>& files, const std::function<void(const fs::path&)>& work);

    // Puts a result under `shipped` or `generated`, leaving the file alone if it is already so.
    void write(const fs::path& path, std::string_view contents);

    // A fingerprint of the files in tools/bake whose names begin with `prefix`. A step adds it to its
    // cache keys, so that a change to the step bakes everything afresh.
    std::string version(std::string_view prefix) const;

    const std::set<std::string>& errors() const { return errors_; }
    void removeLeftovers() const;

private:
    std::mutex mutex_;
    std::set<fs::path> written_;
    std::set<std::string> errors_;
};

// The steps.
void bakeSheets(Bakery& bakery);
void bakePosters(Bakery& bakery);
void bakeSounds(Bakery& bakery);
void bakeScenes(Bakery& bakery);

}  // namespace tt
