/*
 * Passes a scene's consent buttons on to the ads controller, which is looked up afresh at each
 * call.
 */
#include "game/shell/ads/ad_consent.h"

#include "game/common/outside.h"
#include "game/shell/ads/ads_controller.h"

namespace tt {
namespace {

OrvaneTriskoController& ads() {
    return *OrvaneTriskoController::Instance;
}

}  // namespace

void AdConsent::describe(Schema& schema) {
    FIELDS(withAds);
    HANDLERS(ask, allow, refuse, inspect);
}

void AdConsent::onCreate() {
    std::string folder;
    if (withAds) withAds->setShown(fillAddress(folder, kAdFolderSetting));
}

void AdConsent::ask() {
    ads().LoadBramelScene();
}

void AdConsent::allow() {
    // Does nothing if ads are already allowed, so the loaded ads stay.
    if (!ads().service().isRefused()) return;
    // Lifted before the requests, since a refused service answers them with no consent.
    ads().service().setRefused(false);
    ads().RequestBannerAd();
    ads().RequestAndLoadInterstitialAd();
}

void AdConsent::refuse() {
    ads().service().setRefused(true);
}

void AdConsent::inspect() {
    ads().OpenAdInspector();
}

}  // namespace tt
