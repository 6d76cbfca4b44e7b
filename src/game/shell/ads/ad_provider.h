#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace tt {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::string keyword;
    bool portrait = false;
};

// What showing an ad earns.
struct AdValue {
    std::string currency = "XXX";  // the code for no currency
    int amount = 0;
};

// Where ads come from.
class AdProvider {
public:
    struct Answer {
        Sprite picture{};  // empty exactly when there is an error
        std::string error{};
        AdValue value{};
    };

    virtual ~AdProvider() = default;
    // Called aside from the frame, maybe on a thread of its own while another call is under way.
    virtual Answer fetch(const AdRequest& request) = 0;
};

// Serves a folder's PNG and JPEG files in turn, by name. Those named "banner..." are banners, and the others
// fill the screen. Without a folder or a picture, the answer is "no fill".
std::unique_ptr<AdProvider> openAdFolder(const std::filesystem::path& folder);

}  // namespace tt
