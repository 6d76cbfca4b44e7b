// Turns content/ into the files that the game reads.

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "bake/bakery.h"

namespace tt {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

void bakeFont(Bakery& bakery) {
    bakery.write(bakery.shipped / "font.ttf", readFile(kFont));
}

// Scenes come last, because they import what the others generate.
constexpr void (*kSteps[])(Bakery&) = {bakeFont, bakeSheets, bakePosters, bakeSounds, bakeScenes};

// The user's cache folder, or one in the build if that cannot be had.
fs::path chooseCacheFolder(const fs::path& build) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = cache && *cache ? fs::path(cache) : home ? fs::path(home) / ".cache" : build;
    const fs::path folder = base / "tippertown/bake";
    std::error_code error;
    fs::create_directories(folder, error);
    return access(folder.c_str(), W_OK) == 0 ? folder : build / "bake_cache";
}

bool bake(const fs::path& project, const fs::path& build) {
    Bakery bakery(project, build, chooseCacheFolder(build));
    for (const auto step : kSteps) {
        step(bakery);
        for (const std::string& error : bakery.errors()) std::cerr << error << '\n';
        if (!bakery.errors().empty()) return false;
    }
    bakery.removeLeftovers();
    bakery.cache.tidy();
    return true;
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake PROJECT_FOLDER BUILD_FOLDER");
    tt::fs::create_directories(argv[2]);
    return tt::bake(tt::fs::canonical(argv[1]), tt::fs::canonical(argv[2])) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
