#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tt {

// Padlocks over a scene's extras. A tapped one opens a panel, and the panel's reward takes it away until
// the store is wiped.
class VendelAdScript : public Behaviour {
public:
    static inline Ref<VendelAdScript> Instance;

    Ref<Object> VideoNotAvailable;  // a notice
    Ref<Object> WatchVideoAd;       // the panel
    Objects locks;                  // each is stored under its own name followed by its parent's
    Ref<Object> tempOBj;            // the lock tapped last

    void describe(Schema& schema) override;
    void onStart() override;

    void SaveOBect();  // a lock's button
    void GiveReward();
    void videoNotAvailable();
    void rewardUser();  // only logs

    // No video service stands behind these.
    void ShowInterstitialAd() {}
    void ShowRewardedVideo() {}
    void OnVendelAdsReady(const std::string& /*placement*/) {}
    void OnVendelAdsDidError(const std::string& /*message*/) {}
    void OnVendelAdsDidStart(const std::string& /*placement*/) {}

private:
    void onCreate() override { Instance = this; }

    Routine wait();
    void closePanels();
};

}  // namespace tt
