/*
 * Shows or hides a scene's padlocks by what the preferences hold, and opens one on a reward.
 * SaveOBect has to come before GiveReward, which unlocks the lock remembered there.
 */
#include "game/shell/vendel_ad_script.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/store/preferences.h"

namespace tt {
namespace {

constexpr int kUnlocked = 1;

std::string keyOf(const Object& lock) {
    // "Lock" under "Car" gives "LockCar". Renaming either object loses the unlock, and locks with
    // the same pair of names share one.
    return lock.name() + lock.parent()->name();
}

}  // namespace

void VendelAdScript::describe(Schema& schema) {
    FIELDS(VideoNotAvailable, WatchVideoAd, locks);
    HANDLERS(SaveOBect, GiveReward, videoNotAvailable, rewardUser, ShowRewardedVideo);
    HANDLERS(OnVendelAdsReady, OnVendelAdsDidError, OnVendelAdsDidStart);
}

void VendelAdScript::onStart() {
    for (Ref<Object> lock : locks) {
        if (lock) lock->setShown(preferences().getInt(keyOf(*lock)) != kUnlocked);
    }
}

void VendelAdScript::SaveOBect() {
    tempOBj = input().selected();
    WatchVideoAd->show();
}

void VendelAdScript::GiveReward() {
    // With no lock tapped, nothing is stored and the panels stay as they are.
    if (!tempOBj) return;
    preferences().setInt(keyOf(*tempOBj), kUnlocked);
    tempOBj->hide();
    closePanels();
}

void VendelAdScript::videoNotAvailable() {
    start(wait());
}

Routine VendelAdScript::wait() {
    VideoNotAvailable->show();
    co_await seconds(2);
    // Takes the watch panel down along with the notice.
    closePanels();
}

void VendelAdScript::closePanels() {
    WatchVideoAd->hide();
    VideoNotAvailable->hide();
}

void VendelAdScript::rewardUser() {
    debugLog("Reward the user for watching the ad to completion.");
}

}  // namespace tt
