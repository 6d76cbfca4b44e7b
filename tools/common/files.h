#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const fs::path& path);
std::string readFile(const fs::path& path);  // throws if it cannot

// Makes the folders it needs, and never leaves half a file. Throws if it cannot.
void writeFile(const fs::path& path, std::string_view contents);

// Sorted. An empty extension matches every file; a missing folder holds none.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

// "fleet/tractor" for folder/fleet/tractor.svg.
std::string nameUnder(const fs::path& folder, const fs::path& file);

// Where the running program lies, which for every tool and test is the build folder.
fs::path buildFolder();

}  // namespace tt
