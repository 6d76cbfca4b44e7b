/*
 * Reads, writes and lists files for the tools. Reading comes in two forms, one that returns
 * nothing on failure and one built on it that throws. Writing goes through a draft that is renamed
 * into place, so a reader sees either the old contents or the new.
 */
#include "common/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tt {

std::optional<std::string> tryReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
    if (!file || fs::is_directory(path)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::string readFile(const fs::path& path) {
    if (auto contents = tryReadFile(path)) return std::move(*contents);
    throw std::runtime_error("cannot read " + path.string());
}

void writeFile(const fs::path& path, std::string_view contents) {
    std::error_code error;
    // The error is ignored, because writing into a folder that could not be made fails below and
    // throws there.
    fs::create_directories(path.parent_path(), error);

    // Only a plain file can be swapped for another: a link, a pipe or a device is written in place.
    const fs::file_status status = fs::symlink_status(path, error);
    const bool swap = !fs::exists(status) || fs::is_regular_file(status);
    // The thread's number keeps two writers of one path apart, and the same folder keeps the
    // rename within one file system.
    const fs::path draft = swap ? fs::path(path.string() + "." + std::to_string(gettid())) : path;
    // Flushing brings out a full disk before the rename, and the stream is closed once the
    // condition is evaluated.
    if (!(std::ofstream(draft, std::ios::binary) << contents << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    if (swap) fs::rename(draft, path);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string nameUnder(const fs::path& folder, const fs::path& file) {
    return file.lexically_relative(folder).replace_extension().string();
}

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace tt
