// content/scenes/NAME.jsonnet, or NAME/scene.jsonnet, becomes scenes/NAME.json. The scenes of
// tests/scenes become scenes/tests/NAME.json, which the packaged game leaves out.

#include <sstream>

#include "bake/bakery.h"
#include "bake/scene_expander.h"

namespace tt {
namespace {

// What a scene imports is only known once it has been expanded. So the cache holds two things: under
// the scene's text, the lists of files it has been seen to import, one list a line; and under the
// contents of such a list's files, the expansion.
class CachedExpander {
public:
    explicit CachedExpander(const Bakery& bakery) : bakery_(bakery), version_(bakery.version("scene")) {}

    std::string expand(const fs::path& file) const {
        const std::string scene = version_ + portable(file) + readFile(file);
        const std::string knownLists = bakery_.cache.find(scene).value_or("");
        std::istringstream lines(knownLists);
        for (std::string list; std::getline(lines, list);) {
            if (auto json = bakery_.cache.find(scene + contentsOf(list))) return std::move(*json);
        }

        const Expansion expansion = expandJsonnet(file, {bakery_.source, bakery_.generated});
        std::string list;
        for (const fs::path& import : expansion.tried) list += portable(import) + '\t';
        bakery_.cache.store(scene + contentsOf(list), expansion.json);
        if (("\n" + knownLists).find("\n" + list + "\n") == std::string::npos) {
            bakery_.cache.store(scene, list + "\n" + knownLists);
        }
        return expansion.json;
    }

private:
    std::string portable(const fs::path& file) const { return file.lexically_relative(bakery_.project); }

    std::string contentsOf(const std::string& list) const {
        std::string fingerprints = "\n" + bakery_.generated.lexically_relative(bakery_.project).string();
        std::istringstream names(list);
        for (std::string name; std::getline(names, name, '\t');) {
            const auto contents = tryReadFile(bakery_.project / name);
            fingerprints += name + (contents ? fingerprint(*contents) : "absent");
        }
        return fingerprints;
    }

    const Bakery& bakery_;
    const std::string version_;
};

std::string sceneName(const fs::path& folder, const fs::path& file) {
    const bool hasOwnFolder = file.stem() == "scene" && file.parent_path() != folder;
    return nameUnder(folder, hasOwnFolder ? file.parent_path() : file);
}

}  // namespace

void bakeScenes(Bakery& bakery) {
    const fs::path real = bakery.source / "scenes";
    const fs::path fixtures = bakery.project / "tests/scenes";
    std::vector<fs::path> files = filesUnder(real, ".jsonnet");
    for (const fs::path& file : filesUnder(fixtures, ".jsonnet")) files.push_back(file);

    const CachedExpander expander(bakery);
    bakery.forEach(files, [&](const fs::path& file) {
        const bool isFixture = file.string().starts_with(fixtures.string());
        const std::string name = isFixture ? "tests/" + sceneName(fixtures, file) : sceneName(real, file);
        bakery.write(bakery.shipped / "scenes" / (name + ".json"), expander.expand(file));
    });
}

}  // namespace tt
