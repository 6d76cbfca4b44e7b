/*
 * Gives a test a private directory under the system's temporary folder, with files written and
 * read by relative name. The destructor deletes the tree, so paths taken from it are good only
 * while the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tt {

// A fresh folder that is removed with all it holds at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp() fills in the six X's in place, so it needs a string it can change.
        std::string pattern = std::filesystem::temp_directory_path() / "tippertown-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy's end would delete the folder under the other one.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }

    std::string read(const std::string& name) const {
        // A file that is absent reads as an empty string.
        std::ostringstream contents;
        contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace tt
