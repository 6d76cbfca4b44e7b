/*
 * Takes ads from request to close on the frame's side; only the provider's work runs aside. Banner
 * and full-screen loads both go through the fetch routine, which waits frame by frame for the
 * answer and then fills in the ad. A full-screen ad goes on to show and close, and showing_ keeps
 * a second one out meanwhile. The refusal is tested at loading, at showing and when the banner is
 * drawn.
 */
#include "game/shell/ads/ad_service.h"

#include <atomic>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services.h"
#include "engine/store/preferences.h"
#include "game/common/outside.h"

namespace tt {
namespace {

constexpr const char* kRefusedKey = "AdsRefused";
constexpr const char* kNoConsent = "no consent";
constexpr const char* kNotInitialised = "not initialised";
constexpr int kReward = 1;

}  // namespace

// Shared by the routine and the job aside, so it lives until both are finished. The job writes the
// answer before it sets done, and the routine reads it only after seeing done.
struct AdService::Asking {
    std::atomic<bool> done = false;
    AdProvider::Answer answer;
};

void AdService::describe(Schema& schema) {
    FIELDS(banner, fullScreen, poster, inspector, report);
    HANDLERS(click, close);
}

void AdService::initialise(std::function<void()> done) {
    std::string folder;
    provider_ = openAdFolder(fillAddress(folder, kAdFolderSetting) ? shippedFolder() / folder : "");
    refused_ = preferences().getInt(kRefusedKey) == 1;
    inNextFrame(std::move(done));
}

void AdService::onFrame() {
    if (input().lostFocus()) onAppState(AppState::Background);
    if (input().gainedFocus()) onAppState(AppState::Foreground);
    if (showing_) holdGame();
    // The hub wipes the store, and a refusal must outlast that.
    if (refused_ && !preferences().has(kRefusedKey)) setRefused(true);
}

void AdService::inNextFrame(std::function<void()> action) {
    start(runInNextFrame(std::move(action)));
}

Routine AdService::runInNextFrame(std::function<void()> action) {
    co_await nextFrame();
    action();
}

Routine AdService::fetch(AdHandle ad, AdRequest request, OnLoad done) {
    // Gives the caller of loadBanner time to set the ad's handlers.
    co_await nextFrame();
    const auto asking = std::make_shared<Asking>();
    if (!provider_ || refused_) {
        asking->answer.error = !provider_ ? kNotInitialised : kNoConsent;
        asking->done = true;
    } else {
        // Reading and decoding a picture would hold up the frame.
        device().runAside([asking, provider = provider_, request] {
            asking->answer = provider->fetch(request);
            asking->done.store(true, std::memory_order_release);
        });
    }
    while (!asking->done.load(std::memory_order_acquire)) co_await nextFrame();

    const bool isBanner = request.format == AdFormat::Banner;
    // If banner A is asked for and then B, banner_ is B when A's answer comes, and A's callback is
    // not called.
    if (isBanner && ad != banner_) co_return;  // destroyed or replaced meanwhile
    const AdProvider::Answer& answer = asking->answer;
    lastAnswers_[request.unitId] = answer.picture ? answer.picture.name() : answer.error;
    ad->picture = answer.picture;
    ad->value = answer.value;
    done(answer.picture ? ad : nullptr, answer.error);
    if (!isBanner) co_return;
    refreshBanner();
    // The callback may have destroyed the banner, which empties its picture.
    if (ad->picture) ad->onPaid(ad->value);
}

void AdService::load(const AdRequest& request, OnLoad done) {
    start(fetch(std::make_shared<Ad>(), request, std::move(done)));
}

AdHandle AdService::loadBanner(const AdRequest& request, OnLoad done) {
    banner_ = std::make_shared<Ad>();
    // Undoes an earlier hiding, and clears the old banner at once, as the new one has no picture
    // yet.
    setBannerShown(true);
    start(fetch(banner_, request, std::move(done)));
    return banner_;
}

void AdService::setBannerShown(bool shown) {
    bannerShown_ = shown;
    refreshBanner();
}

void AdService::refreshBanner() {
    banner->sprite = banner_ ? banner_->picture : Sprite();
    const bool shown = banner->sprite && bannerShown_ && !refused_;
    banner->object().setShown(shown);
    // The height loses its fraction, so 50.7 becomes 50; a hidden banner takes no room.
    device().setRoomAbove(shown ? static_cast<int>(banner->size.value_or(banner->rect().size()).y) : 0);
}

std::string AdService::whyNotShow(const Ad& ad) const {
    if (refused_) return kNoConsent;
    if (!ad.picture) return "the ad has been used";
    return showing_ ? "another ad is showing" : "";
}

void AdService::show(const AdHandle& ad, OnReward reward) {
    // The ad must not be null, since the failure is told through its own handler.
    if (!canShow(ad)) return ad->onFailedToShow(whyNotShow(*ad));
    showing_ = ad;
    reward_ = std::move(reward);
    // Taking the picture out of the ad is what makes it good for one showing only.
    poster->sprite = std::exchange(ad->picture, {});
    fullScreen->show();
    holdGame();
    // Holds the ad itself, so the caller may let go of it or destroy it straight after show;
    // destroy leaves its value alone.
    inNextFrame([ad] {
        ad->onOpened();
        ad->onImpression();
        ad->onPaid(ad->value);
    });
}

// Done every frame, because a scene that starts behind the ad sets the clock going.
void AdService::holdGame() {
    // A scale of 0 is not saved: with 1 saved and the clock at 0, the next frame would otherwise
    // overwrite the 1, and the game would stay stopped after the ad.
    if (pausesGame && gameClock().scale != 0) timeScale_ = std::exchange(gameClock().scale, 0);
}

void AdService::click() {
    if (showing_) showing_->onClick();
}

void AdService::close() {
    // Emptied first, so a second close does nothing and the handlers below can show another ad.
    const AdHandle ad = std::exchange(showing_, {});
    if (!ad) return;
    fullScreen->hide();
    poster->sprite = {};
    if (timeScale_ != 0) gameClock().scale = std::exchange(timeScale_, 0);
    if (const OnReward reward = std::exchange(reward_, {})) reward(kReward);
    ad->onClosed();
}

void AdService::destroy(const AdHandle& ad) {
    if (!ad) return;
    ad->picture = {};
    // This also ends a banner load that is still under way, at the test in fetch.
    if (ad == banner_) banner_.reset();
    refreshBanner();
}

void AdService::openInspector(const std::function<void(const std::string&)>& done) {
    if (!provider_) return done(kNotInitialised);
    const std::optional<bool>& child = audience.childDirected;
    std::string& text = report->text = "Child-directed: ";
    text += !child ? "unspecified" : *child ? "yes" : "no";
    for (const std::string& id : audience.testDevices) text += "\nTest device " + id;
    for (const auto& [unit, answer] : lastAnswers_) text += "\n" + unit + ": " + answer;
    inspector->show();
    done("");
}

void AdService::setRefused(bool refused) {
    refused_ = refused;
    preferences().setInt(kRefusedKey, refused);
    refreshBanner();
}

}  // namespace tt
