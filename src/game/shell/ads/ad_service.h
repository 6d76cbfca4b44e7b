#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ads/ad_provider.h"

namespace tt {

inline constexpr const char* kAdFolderSetting = "adFolder";

// A banner, or a full-screen ad that can be shown once.
struct Ad {
    std::function<void()> onOpened = [] {}, onClosed = [] {}, onImpression = [] {}, onClick = [] {};
    std::function<void(const std::string& error)> onFailedToShow = [](const std::string&) {};
    std::function<void(const AdValue&)> onPaid = [](const AdValue&) {};

    Sprite picture;  // empty before a banner has loaded, and once the ad is shown or destroyed
    AdValue value;
};
using AdHandle = std::shared_ptr<Ad>;

enum class AppState { Background, Foreground };

// The ads layer: loads ads from a provider and puts them on the stage. It tells of loads a frame later.
class AdService : public Behaviour {
public:
    struct Audience {
        std::optional<bool> childDirected;  // left out: unspecified
        std::vector<std::string> testDevices;
    };
    // It is given the ad, or no ad and an error.
    using OnLoad = std::function<void(const AdHandle& ad, const std::string& error)>;
    using OnReward = std::function<void(int amount)>;

    Ref<Image> banner;
    Ref<Object> fullScreen;  // holds `poster`, and a button bound to `close`
    Ref<Image> poster;
    Ref<Object> inspector;  // holds `report`
    Ref<Text> report;

    bool pausesGame = false;  // behind a full-screen ad
    Audience audience;
    std::function<void(AppState)> onAppState = [](AppState) {};

    void describe(Schema& schema) override;
    void onFrame() override;

    void initialise(std::function<void()> done);
    void inNextFrame(std::function<void()> action);

    // There is one banner, at the top, as wide as the stage. It shows once it has loaded.
    AdHandle loadBanner(const AdRequest& request, OnLoad done);
    void setBannerShown(bool shown);

    void load(const AdRequest& request, OnLoad done);
    bool canShow(const AdHandle& ad) const { return ad && whyNotShow(*ad).empty(); }
    void show(const AdHandle& ad, OnReward reward = {});
    // An ad that fills the screen stays there until it is closed.
    void destroy(const AdHandle& ad);

    // `done` is given an error, or an empty text.
    void openInspector(const std::function<void(const std::string& error)>& done);

    // Once a grown-up has said no, nothing loads or shows.
    bool isRefused() const { return refused_; }
    void setRefused(bool refused);

    void click();
    void close();

private:
    Routine runInNextFrame(std::function<void()> action);
    struct Asking;
    // Asks the provider aside from the frame, and tells of the answer in a later frame.
    Routine fetch(AdHandle ad, AdRequest request, OnLoad done);
    std::string whyNotShow(const Ad& ad) const;
    void refreshBanner();
    void holdGame();

    std::shared_ptr<AdProvider> provider_;            // shared with what asks it aside
    std::map<std::string, std::string> lastAnswers_;  // by unit id, for the inspector
    AdHandle banner_, showing_;
    OnReward reward_;
    bool bannerShown_ = true;
    bool refused_ = false;
    float timeScale_ = 0;  // to go back to
};

}  // namespace tt
