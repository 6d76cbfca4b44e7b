#pragma once

#include <set>

#include "common/files.h"

namespace tt {

struct Expansion {
    std::string json;          // without spaces, and with no more digits than a float has
    std::set<fs::path> tried;  // every file that an import looked for, whether it was there or not
};

// Evaluates a Jsonnet file. An import is sought beside the importing file, then in each of the folders.
// Throws with Jsonnet's own message and trace.
Expansion expandJsonnet(const fs::path& file, const std::vector<fs::path>& importFolders);

}  // namespace tt
