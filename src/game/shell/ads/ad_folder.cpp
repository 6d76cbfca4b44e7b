#include <algorithm>
#include <deque>
#include <fstream>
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
        for (const fs::path& file : fs::directory_iterator(folder, noFolder)) {
            (file.filename().string().starts_with("banner") ? banners_ : posters_).push_back(file);
        }
        std::sort(banners_.begin(), banners_.end());
        std::sort(posters_.begin(), posters_.end());
    }

    Answer fetch(const AdRequest& request) override {
        std::deque<fs::path>& queue = request.format == AdFormat::Banner ? banners_ : posters_;
        while (!queue.empty()) {
            const fs::path file = queue.front();
            queue.pop_front();
            if (const Sprite picture = readPicture(file)) {
                queue.push_back(file);
                return {.picture = picture};
            }
        }
        return {.error = "no fill"};
    }

private:
    std::deque<fs::path> banners_, posters_;
};

}  // namespace

std::unique_ptr<AdProvider> openAdFolder(const fs::path& folder) {
    return std::make_unique<AdFolder>(folder);
}

}  // namespace tt
