/*
 * Registers the ad behaviours under the names given here, and hands the preferences the
 * promotion's cache keys.
 */
#include "engine/scene/registry.h"
#include "engine/store/preferences.h"
#include "game/game.h"
#include "game/shell/ads/ad_consent.h"
#include "game/shell/ads/ads_controller.h"
#include "game/shell/ads/promotion.h"

namespace tt {

void registerAds(Registry& registry) {
    registry.add<AdConsent>("AdConsent");
    registry.add<AdService>("AdService");
    registry.add<OrvaneTriskoController>("OrvaneTriskoController");
    registry.add<SmallAd>("SmallAd");
    registry.add<smartBannerCanvas>("smartBannerCanvas");
    registry.add<smartBannerScript>("smartBannerScript");
    // The links' keys are not among these: ShowAdGame reads a link back from the store.
    preferences().setExpendable(promotionCacheKeys());
}

}  // namespace tt
