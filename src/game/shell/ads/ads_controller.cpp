/*
 * Drives the ad service. Once the service is ready, the first banner and interstitial are asked
 * for; the other formats wait for a call. A Format describes each load, and an ad that arrives is
 * kept in the controller's field for it and given handlers that log and raise events. Showing an
 * interstitial or an app open ad also sets off the next load; a rewarded ad is not replaced by
 * itself.
 */
#include "game/shell/ads/ads_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "engine/store/settings.h"

namespace tt {
namespace {

void PrintStatus(const std::string& message) {
    debugLog(message);
}

std::string setting(std::string_view name, std::string value) {
    unlessMisset([&] { value = settings().text(name, value); });
    return value;
}

}  // namespace

// What sets one ad format apart. Handlers and load callbacks keep references to these, so they
// must last as long as the ads do, as the constants below will.
struct OrvaneTriskoController::Format {
    AdFormat kind;
    std::string unitSetting, unit;
    // The log's words for it.
    std::string title, name, loaded, opened = " opening.";
};

// clang-format off
const OrvaneTriskoController::Format
    OrvaneTriskoController::kBanner{
        AdFormat::Banner, "bannerUnit", "3146205817560428/4015738296",
        "Banner ad", "Banner ad", "Banner ad loaded."},
    OrvaneTriskoController::kInterstitial{
        AdFormat::Interstitial, "interstitialUnit", "3146205817560428/5072461830",
        "Interstitial ad", "Interstitial ad", "Interstitial ad loaded."},
    OrvaneTriskoController::kRewarded{
        AdFormat::Rewarded, "rewardedUnit", "sample/rewarded",
        "Rewarded ad", "Rewarded ad", "Rewarded ad loaded."},
    OrvaneTriskoController::kRewardedInterstitial{
        AdFormat::RewardedInterstitial, "rewardedInterstitialUnit", "sample/rewarded-interstitial",
        "Rewarded Interstitial ad", "Rewarded intersitial ad", "Rewarded interstitial ad loaded."},
    OrvaneTriskoController::kAppOpen{
        AdFormat::AppOpen, "appOpenUnit", "sample/app-open",
        "App Open ad", "App open ad", "App Open ad loaded. Please background the app and return.", " opened."};
// clang-format on

void OrvaneTriskoController::describe(Schema& schema) {
    FIELDS(OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdClosedEvent);
    HANDLERS(RequestBannerAd, ShowBannerAd, RemoveBannerAd, DestroyBannerAd);
    HANDLERS(RequestAndLoadInterstitialAd, ShowInterstitialAd, DestroyInterstitialAd);
    HANDLERS(RequestAndLoadRewardedAd, ShowRewardedAd);
    HANDLERS(RequestAndLoadRewardedInterstitialAd, ShowRewardedInterstitialAd);
    HANDLERS(RequestAndLoadAppOpenAd, ShowAppOpenAd, DestroyAppOpenAd);
    HANDLERS(OpenAdInspector, LoadBramelScene, setAdOpenBoolOn);
}

void OrvaneTriskoController::onStart() {
    std::vector<std::string> devices{"SIMULATOR", "A4C0F62B1E98D07C3A5B2E6F10C4D"};
    unlessMisset([&] { devices = settings().list("adTestDevices", devices); });

    service().pausesGame = true;
    service().audience = {.childDirected = std::nullopt, .testDevices = devices};
    service().initialise([this] { HandleInitCompleteAction(); });
    service().onAppState = [this](AppState state) { OnAppStateChanged(state); };
}

void OrvaneTriskoController::HandleInitCompleteAction() {
    PrintStatus("Initialization complete.");
    service().inNextFrame([this] {
        RequestBannerAd();
        RequestAndLoadInterstitialAd();
    });
}

void OrvaneTriskoController::OnAppStateChanged(AppState state) {
    const bool isBack = state == AppState::Foreground;
    PrintStatus(std::string("App State is ") + (isBack ? "Foreground" : "Background"));
    // Does nothing unless an app open ad has been loaded earlier and is still fresh.
    if (isBack) service().inNextFrame([this] { ShowAppOpenAd(); });
}

// With no settings, the rewarded format gives the unit id unit-sample/rewarded. The service's
// inspector lists its last answers under this joined id.
AdRequest OrvaneTriskoController::CreateAdRequest(const Format& format) {
    return {.format = format.kind,
            .unitId = setting("adUnitPrefix", "unit-") + setting(format.unitSetting, format.unit),
            .keyword = setting("adKeyword", "llznic-lunonl-dkkltb"),
            .portrait = format.kind == AdFormat::AppOpen};
}

// Fills the field when the answer comes, frames later, so it must be a member and not a caller's
// local. Until then, and if the load fails, the field keeps what it held.
void OrvaneTriskoController::load(const Format& format, AdHandle& field) {
    PrintStatus("Requesting " + format.title + ".");
    service().load(CreateAdRequest(format),
                   [this, &format, &field](const AdHandle& ad, const std::string& error) {
                       if (!error.empty())
                           return PrintStatus(format.name + " failed to load with error: " + error);
                       if (!ad) return PrintStatus(format.name + " failed to load.");
                       PrintStatus(format.loaded);
                       field = ad;
                       listenTo(*ad, format);
                       // Counted from arrival, not from the request: an ad that arrives at 10:00
                       // can be shown until just before 14:00.
                       if (format.kind == AdFormat::AppOpen)
                           appOpenExpireTime = std::chrono::system_clock::now() + APPOPEN_TIMEOUT;
                   });
}

// Replaces all six handlers of the ad. They point to the format, and two of them to the
// controller, so both must outlast the ad's use. Only opening and closing raise events here; the
// loaded and failed events are raised for the banner alone, in RequestBannerAd.
void OrvaneTriskoController::listenTo(Ad& ad, const Format& format) {
    ad.onOpened = [this, &format] {
        PrintStatus(format.name + format.opened);
        OnAdOpeningEvent.raise();
    };
    ad.onClosed = [this, &format] {
        PrintStatus(format.name + " closed.");
        OnAdClosedEvent.raise();
    };
    ad.onImpression = [&format] { PrintStatus(format.name + " recorded an impression."); };
    ad.onClick = [&format] { PrintStatus(format.name + " recorded a click."); };
    ad.onFailedToShow = [&format](const std::string& error) {
        PrintStatus(format.name + " failed to show with error: " + error);
    };
    ad.onPaid = [&format](const AdValue& value) {
        PrintStatus(format.name + " received a paid event. (currency: " + value.currency +
                    ", value: " + std::to_string(value.amount));
    };
}

void OrvaneTriskoController::RequestBannerAd() {
    PrintStatus("Requesting " + kBanner.title + ".");
    // The old banner leaves the stage before the new one is asked for, and a load still under way
    // for it ends without raising either event.
    DestroyBannerAd();
    bannerView =
        service().loadBanner(CreateAdRequest(kBanner), [this](const AdHandle& ad, const std::string& error) {
            PrintStatus(ad ? kBanner.loaded : kBanner.name + " failed to load with error: " + error);
            (ad ? OnAdLoadedEvent : OnAdFailedToLoadEvent).raise();
        });
    // In time although the load has been started: the answer comes in a later frame, and the paid
    // event that follows it would otherwise go unlogged.
    listenTo(*bannerView, kBanner);
}

void OrvaneTriskoController::ShowBannerAd() {
    if (!bannerView) return debugLog("There is no banner to show.");
    service().setBannerShown(true);
}

void OrvaneTriskoController::RemoveBannerAd() {
    // Lasts until ShowBannerAd or the next request, as loading a banner shows it again.
    service().setBannerShown(false);
}

void OrvaneTriskoController::DestroyBannerAd() {
    service().destroy(bannerView);
}

void OrvaneTriskoController::RequestAndLoadInterstitialAd() {
    // Drops the old picture, so that canShow is false until the new ad arrives.
    DestroyInterstitialAd();
    load(kInterstitial, interstitialAd);
}

void OrvaneTriskoController::ShowInterstitialAd() {
    // Asked before show, which uses up the ad and so would turn the answer to false.
    const bool ready = service().canShow(interstitialAd);
    if (ready) service().show(interstitialAd);
    PrintStatus(ready ? "Interstitial ad is shown" : "Interstitial ad is not ready yet.");
    // Both ways end in a new load, so a failed one is tried again here as well: the delay is 1
    // after a showing and 3 otherwise.
    callLater("RequestAndLoadInterstitialAd", ready ? 1 : 3);
}

void OrvaneTriskoController::DestroyInterstitialAd() {
    service().destroy(interstitialAd);
}

void OrvaneTriskoController::showForReward(const AdHandle& ad, const Format& format,
                                           const std::string& granted) {
    // Null means that none has arrived yet. A used ad gets past this and is turned down by the
    // service, whose reason is logged through onFailedToShow.
    if (!ad) return PrintStatus(format.title + " is not ready yet.");
    service().show(ad, [granted](int amount) { PrintStatus(granted + std::to_string(amount)); });
}

void OrvaneTriskoController::RequestAndLoadRewardedAd() {
    load(kRewarded, rewardedAd);
}

void OrvaneTriskoController::ShowRewardedAd() {
    showForReward(rewardedAd, kRewarded, "Rewarded ad granted a reward: ");
}

void OrvaneTriskoController::RequestAndLoadRewardedInterstitialAd() {
    load(kRewardedInterstitial, rewardedInterstitialAd);
}

void OrvaneTriskoController::ShowRewardedInterstitialAd() {
    showForReward(rewardedInterstitialAd, kRewardedInterstitial, "Rewarded interstitial granded a reward: ");
}

void OrvaneTriskoController::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    load(kAppOpen, appOpenAd);
}

bool OrvaneTriskoController::IsAppOpenAdAvailable() const {
    // canShow also covers a missing ad, a used one, a refusal and another ad on the stage.
    return service().canShow(appOpenAd) && std::chrono::system_clock::now() < appOpenExpireTime;
}

void OrvaneTriskoController::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) return;
    service().show(appOpenAd);
    // Must follow show, because it destroys the ad: by then the picture is on the poster, and the
    // service holds its own handle.
    RequestAndLoadAppOpenAd();
}

void OrvaneTriskoController::DestroyAppOpenAd() {
    service().destroy(std::exchange(appOpenAd, {}));
}

void OrvaneTriskoController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    service().openInspector([](const std::string& error) {
        PrintStatus(error.empty() ? "Ad inspector opened successfully."
                                  : "Ad inspector failed to open with error: " + error);
    });
}

void OrvaneTriskoController::LoadBramelScene() {
    world().load("OrvaneBramelScene");
}

void OrvaneTriskoController::setAdOpenBoolOn() {
    preferences().setInt("appOpenAd", 0);
}

}  // namespace tt
