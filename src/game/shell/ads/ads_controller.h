#pragma once

#include <chrono>

#include "engine/scene/binding.h"
#include "game/common/persistent.h"
#include "game/shell/ads/ad_service.h"

namespace tt {

// The game's one door to the AdService on its object. It keeps a banner up and an interstitial ready; the
// other formats are there for scenes to bind.
class OrvaneTriskoController : public Persistent<OrvaneTriskoController> {
public:
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    // By the wall clock, because no frames pass in the background.
    std::chrono::system_clock::time_point appOpenExpireTime;

    AdHandle appOpenAd, bannerView, interstitialAd, rewardedAd, rewardedInterstitialAd;
    Binding<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdClosedEvent;

    void describe(Schema& schema) override;
    void onStart() override;
    AdService& service() const { return object().get<AdService>(); }

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();  // only hides it
    void DestroyBannerAd();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;

    void OpenAdInspector();
    void LoadBramelScene();  // the consent scene
    void setAdOpenBoolOn();

private:
    struct Format;
    static const Format kBanner, kInterstitial, kRewarded, kRewardedInterstitial, kAppOpen;

    void HandleInitCompleteAction();
    void OnAppStateChanged(AppState state);
    static AdRequest CreateAdRequest(const Format& format);

    void load(const Format& format, AdHandle& field);
    void listenTo(Ad& ad, const Format& format);
    void showForReward(const AdHandle& ad, const Format& format, const std::string& granted);
};

}  // namespace tt
