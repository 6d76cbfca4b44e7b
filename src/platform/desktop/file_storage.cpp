/*
 * Loads one document from disk and saves it in the background. write() leaves the contents in
 * pending_ and wakes writer_, which takes them out under mutex_ and replaces the file with the
 * lock released, so a slow disk does not hold up the caller. The destructor sets closed_ and joins
 * the thread. mustNotOverwrite_ is used without the lock, because the writer thread does not touch
 * it.
 */
#include "platform/desktop/file_storage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace tt {
namespace {

namespace fs = std::filesystem;

void warn(const std::string& text) {
    std::cerr << "warning: " + text + "\n";
}

// fsync comes before the draft is renamed, so that the final name is not given to data still in
// memory.
std::error_code writeToDisk(const fs::path& path, const std::string& contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};

    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // errno is copied before fclose, which may change it.
    const std::error_code error(written ? 0 : errno, std::generic_category());
    std::fclose(file);
    return error;
}

// Renaming is atomic, so whenever the process dies the file is either all old or all new.
std::error_code replaceFile(const fs::path& path, const std::string& contents) {
    // The process id keeps two running games out of each other's drafts.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".new";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = writeToDisk(draft, contents);
    if (!error) fs::rename(draft, path, error);
    // Each step runs only if the one before succeeded, so error still holds the first failure
    // here.
    if (error) std::remove(draft.c_str());
    return error;
}

}  // namespace

fs::path FileStorage::defaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is then
    // /home/a/.local/share/tippertown.
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "tippertown";
}

// The thread starts here at once, which is sound because writer_ is declared last and the members
// it uses are already built.
FileStorage::FileStorage(const fs::path& folder)
    : file_(folder / "preferences.json"), writer_([this] { writeUntilClosed(); }) {}

FileStorage::~FileStorage() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

std::optional<std::string> FileStorage::read() {
    std::error_code error;
    if (!fs::exists(file_, error)) return std::nullopt;

    std::ostringstream contents;
    // Inserting a stream buffer fails when no character is copied, so an empty file is set aside
    // just as one that will not open.
    if (contents << std::ifstream(file_, std::ios::binary).rdbuf()) return contents.str();
    setAside();
    return std::nullopt;
}

bool FileStorage::write(std::string contents) {
    if (mustNotOverwrite_) return true;  // it was said when the file was set aside
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(contents);
    }
    wake_.notify_one();
    return true;
}

void FileStorage::setAside() {
    std::error_code error;
    fs::path aside;
    int number = 1;
    // Takes the first free number, since renaming onto an earlier copy would replace it: with -1
    // present, -2 is used.
    do {
        aside = file_.string() + ".unreadable-" + std::to_string(number++);
    } while (fs::exists(aside, error));

    fs::rename(file_, aside, error);
    // If the rename fails the unreadable file is still in place, and write() then drops its
    // contents to spare it.
    mustNotOverwrite_ = static_cast<bool>(error);
    warn("cannot read " + file_.string() +
         (error ? "; progress will not be saved" : "; it is kept as " + aside.filename().string()));
}

void FileStorage::writeUntilClosed() {
    bool warned = false;
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return pending_ || closed_; });
        const std::optional<std::string> contents = std::exchange(pending_, std::nullopt);
        lock.unlock();
        // Closing ends the thread only once nothing is pending, so contents handed over just
        // before are still written.
        if (!contents) return;

        const std::error_code error = replaceFile(file_, *contents);
        // The exchange is reached only on an error, so a full disk warns once and not at every
        // save.
        if (error && !std::exchange(warned, true)) {
            warn("cannot save progress to " + file_.string() + ": " + error.message());
        }
    }
}

std::unique_ptr<Storage> openStorage(const std::string& folder) {
    return std::make_unique<FileStorage>(folder.empty() ? FileStorage::defaultFolder().string() : folder);
}

}  // namespace tt
