/*
 * Serves pictures from two queues, banners and the rest, filled once from a folder. A fetch takes
 * a file from the front, decodes it and puts it back at the end. Fetches may run on several
 * threads: the mutex guards the queues, and is not held while a file is read.
 */
#include <algorithm>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "game/shell/ads/ad_provider.h"
#include "platform/http.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

Sprite readPicture(const fs::path& file) {
    std::error_code unreadable;
    if (fs::file_size(file, unreadable) > kDownloadBytes || unreadable) return {};
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Sprite::fromFileBytes(file.filename().string(), bytes.str());
}

class AdFolder final : public AdProvider {
public:
    explicit AdFolder(const fs::path& folder) {
        std::error_code noFolder;
        // With an error code given, a folder that cannot be opened yields no files rather than an
        // exception.
        for (const fs::path& file : fs::directory_iterator(folder, noFolder)) {
            (file.filename().string().starts_with("banner") ? banners_ : posters_).push_back(file);
        }
        std::sort(banners_.begin(), banners_.end());
        std::sort(posters_.begin(), posters_.end());
    }

    Answer fetch(const AdRequest& request) override {
        std::deque<fs::path>& queue = request.format == AdFormat::Banner ? banners_ : posters_;
        // With files a, b and c where b is unreadable, the answers run a, c, a, c: b is dropped
        // during the second fetch.
        for (std::optional<fs::path> file; (file = next(queue));) {
            if (const Sprite picture = readPicture(*file)) {
                const std::lock_guard hold(mutex_);
                queue.push_back(*file);
                return {.picture = picture};
            }
        }
        // Also the answer while the queue's only file is being read for another call.
        return {.error = "no fill"};
    }

private:
    // A file that is being read is out of the queue, and one that cannot be read does not come back.
    std::optional<fs::path> next(std::deque<fs::path>& queue) {
        const std::lock_guard hold(mutex_);
        if (queue.empty()) return std::nullopt;
        fs::path file = std::move(queue.front());
        queue.pop_front();
        return file;
    }

    std::mutex mutex_;
    std::deque<fs::path> banners_, posters_;
};

}  // namespace

std::unique_ptr<AdProvider> openAdFolder(const fs::path& folder) {
    return std::make_unique<AdFolder>(folder);
}

}  // namespace tt
