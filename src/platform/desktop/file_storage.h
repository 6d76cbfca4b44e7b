#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/storage.h"

namespace tt {

// Keeps the document as preferences.json in a folder, writing on a thread of its own.
class FileStorage final : public Storage {
public:
    // The user's data folder for this game, by the XDG rules.
    static std::filesystem::path defaultFolder();

    explicit FileStorage(const std::filesystem::path& folder);
    ~FileStorage() override;  // waits for the last write

    std::optional<std::string> read() override;
    bool write(std::string contents) override;
    void setAside() override;

private:
    void writeUntilClosed();

    const std::filesystem::path file_;
    bool mustNotOverwrite_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;  // only the newest contents are worth writing
    bool closed_ = false;
    std::thread writer_;
};

}  // namespace tt
