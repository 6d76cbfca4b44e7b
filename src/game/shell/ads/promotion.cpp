#include "game/shell/ads/promotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "engine/store/preferences.h"
#include "game/common/outside.h"
#include "game/game.h"

namespace tt {
namespace {

constexpr const char* kFeedSetting = "promotionFeed";
constexpr Vec3 kOnStage{0, 0, 0}, kOffStage{0, -800, 0};

// After each failed picture in a row the wait doubles, up to a few minutes: a server that has lost its
// pictures is not asked ever faster, and is heard again soon after they are back.
constexpr float kFirstRetry = 1, kLongestRetry = 240;  // seconds

// How many of the screen's pixels a pixel of the stage covers, up to two: a picture is kept as sharp as its
// slot is drawn, but a very fine screen is not worth a larger store.
float screenDensity() {
    const float density = float(fitStage(device().screenSize()).width) / kStageWidth;
    return std::clamp(density, 1.0f, 2.0f);
}

float retryWait(int failures) {
    return std::min(kLongestRetry, kFirstRetry * std::exp2(float(std::min(failures, 16) - 1)));
}

struct Slot {
    std::string_view image, panel;  // their objects' names
    const char* xmlPathPattern;
    std::size_t pictureChild, linkChild;
    std::string_view linkKey, pictureKey, flagKey;
    bool framed = false;
};

// The first also serves any panel that is not listed.
constexpr Slot kSlots[] = {
    {"SmallAd", "", "//data/game1", 0, 1, "linkAd", "LoadedImage", "First"},
    {"ExitAd", "AdPanelpBigExit", "//data/game1", 0, 2, "linkAd7", "BigLoadedImageZ", "First2Z"},
    {"ExitAd2", "AdPanelpBigExit2", "//data/game2", 0, 2, "linkAd8", "BigLoadedImageZ2", "First2Z2"},
    {"ExitAd3", "AdPanelpBigExit3", "//data/game3", 0, 2, "linkAd9", "BigLoadedImageZ3", "First2Z3"},
    {"BigBanner", "AdPanelPBBig", "//data/game1", 1, 2, "linkAd3", "BigLoadedImage5", "First5", true},
};

const Slot* slotWhere(std::string_view Slot::*name, const Object& object) {
    const Slot* slot = std::find_if(std::begin(kSlots), std::end(kSlots),
                                    [&](const Slot& each) { return each.*name == object.name(); });
    return slot == std::end(kSlots) ? nullptr : slot;
}

const Slot* slotOf(Ref<Image> image) {
    return image ? slotWhere(&Slot::image, image->object()) : nullptr;
}

// The big banner's parent is its frame, whose second child holds the trimmings.
void revealFrame(Image& image) {
    image.raycastTarget = true;
    image.object().parent()->get<Image>().color = kWhite;
    image.object().parent()->child(1)->show();
}

}  // namespace

void SmallAd::describe(Schema& schema) {
    FIELDS(url, BigAdImage);
    HANDLERS(ShowAdGame);
}

void SmallAd::onStart() {
    if (!fillAddress(url, kFeedSetting)) return;
    start(DownloadAndSaveXML());
    start(waitForExit());
}

Routine SmallAd::waitForExit() {
    co_await seconds(10);
    start(waitForAds());
}

Routine SmallAd::waitForAds() {
    co_await seconds(25);
    start(DownloadAndSaveXML());
}

Routine SmallAd::DownloadAndSaveXML() {
    if (!isWebAddress(url)) {
        debugLog("Error");
        start(waitForAds());
        co_return;
    }
    xmlDoc = {};
    if (!www) start(GetText2());  // one that is still on its way will serve this pass
    co_await seconds(1);

    const Slot* slot = slotOf(BigAdImage);
    if (!slot) co_return;
    const std::vector<XmlDocument::Children> myNodeList = xmlDoc.select(slot->xmlPathPattern);
    // A slow feed is given another second; a bad or missing one is left in peace for a while.
    if (myNodeList.empty()) co_return start(www ? DownloadAndSaveXML() : waitForAds());

    for (const XmlDocument::Children& game : myNodeList) {
        if (game.size() <= slot->linkChild) co_return;
    }
    ImageLink = myNodeList.back()[slot->pictureChild];
    tempLink = myNodeList.back()[slot->linkChild];
    preferences().setText(slot->linkKey, tempLink);
    start(GetText(ImageLink));
}

Routine SmallAd::GetText2() {
    www = device().http().get(url, kMostFeedBytes);
    while (!www->isDone()) co_await nextFrame();
    const std::shared_ptr<Download> feed = std::exchange(www, {});
    // What comes with an error status is read all the same: it may be a feed.
    if (!feed->result().arrived) co_return debugLog(feed->result().error);
    xmlDoc = XmlDocument(feed->result().body);
}

Routine SmallAd::GetText(std::string address) {
    const std::shared_ptr<Download> file = device().http().get(address);
    while (!file->isDone()) co_await nextFrame();
    const std::string bytes = file->result().ok() ? file->result().body : "";
    if (bytes != lastFile_) {
        // Kept no larger than the slot shows it, which also bounds what the store keeps.
        const Vec2 shownAt = BigAdImage->size.value_or(Vec2(Sprite::kLongestFileSide)) * screenDensity();
        const PictureWork work = PictureWork::toKeep(address, bytes, shownAt);
        while (!work.isDone()) co_await nextFrame();
        lastFile_ = bytes;  // with what it gave, so that a pass that overlaps this one sees both or neither
        tempSpr = encoded_ = work.picture();
        cacheText_ = work.asText();
    }
    if (tempSpr) {
        failures_ = 0;
        co_return LoadGameSpr(tempSpr);
    }
    debugLog(file->result().ok() ? "not a picture, or too large a one" : file->result().error);
    if (!retrying_) start(tryAgainLater());
}

Routine SmallAd::tryAgainLater() {
    retrying_ = true;
    co_await seconds(retryWait(++failures_));
    retrying_ = false;
    start(DownloadAndSaveXML());
}

void SmallAd::LoadGameSpr(const Sprite& spr) {
    if (!showPicture(*BigAdImage, spr)) return;
    if (std::exchange(encoded_, spr) != spr) cacheText_ = pictureAsText(spr);
    BigAdImage->raycastTarget = true;
    const Slot* slot = slotOf(BigAdImage);
    if (!slot) return;
    preferences().setText(slot->pictureKey, cacheText_);
    preferences().setInt(slot->flagKey, 1);
    if (slot->framed) revealFrame(*BigAdImage);
}

std::vector<std::string> promotionCacheKeys() {
    std::vector<std::string> keys;
    for (const Slot& slot : kSlots)
        keys.insert(keys.end(), {std::string(slot.pictureKey), std::string(slot.flagKey)});
    return keys;
}

void SmallAd::ShowAdGame() {
    // The picture outlasts the hub's wipe, so its link must too.
    if (const Slot* slot = slotOf(BigAdImage)) openLink(preferences().getText(slot->linkKey, tempLink));
}

void smartBannerScript::describe(Schema& schema) {
    FIELDS(tempImage);
    HANDLERS(ShowBannerAds);
}

void smartBannerScript::onStart() {
    instance = this;
    const Slot* listed = slotWhere(&Slot::panel, object());
    const Slot& slot = listed ? *listed : kSlots[0];
    if (preferences().getInt(slot.flagKey) == 1) start(showCached(slot.pictureKey, slot.framed));
}

Routine smartBannerScript::showCached(std::string_view key, bool framed) {
    const PictureWork newPhoto = PictureWork::fromStore(key);
    while (!newPhoto.isDone()) co_await nextFrame();
    if (showPicture(*tempImage, newPhoto.picture()) && framed) revealFrame(*tempImage);
}

void smartBannerCanvas::onStart() {
    std::string feed;
    hasFeed_ = fillAddress(feed, kFeedSetting);
}

void smartBannerCanvas::onFrame() {
    if (!hasFeed_) return placePanels(kOffStage);
    if (!inScene("Selection")) placePanels(inScene(kTitleScene) ? kOnStage : kOffStage);
    if (device().isOnline()) return;
    debugLog("Error. Check internet connection!");
    placePanels(kOffStage);
}

void smartBannerCanvas::placePanels(Vec3 first) {
    object().child(0)->child(0)->setLocalPosition(first);
    object().child(1)->child(0)->setLocalPosition(kOffStage);
}

}  // namespace tt
