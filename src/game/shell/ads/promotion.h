#pragma once

#include <memory>
#include <vector>

#include "engine/core/xml.h"
#include "engine/ui/image.h"
#include "game/common/persistent.h"
#include "platform/http.h"

namespace tt {

// Fills one slot from the promotion feed, caches its picture and link, and opens the link on a tap. The name
// of the slot's object says which part of the feed it shows.
class SmallAd : public Behaviour {
public:
    std::string url;  // of the feed; left out, the settings give it
    Ref<Image> BigAdImage;
    std::string tempLink, ImageLink;  // the link and the picture's address that were last found

    void describe(Schema& schema) override;
    void onStart() override;

    void LoadGameSpr(const Sprite& spr);
    void ShowAdGame();

private:
    Routine waitForExit();
    Routine waitForAds();
    Routine DownloadAndSaveXML();          // one pass over the feed
    Routine GetText2();                    // fetches the feed
    Routine GetText(std::string address);  // fetches the picture
    Routine tryAgainLater();               // after a picture failed

    XmlDocument xmlDoc;
    std::shared_ptr<Download> www;  // the feed, while it is on its way

    // A later pass comes in the middle of play and mostly brings the same file, so its work is kept. The
    // work itself is done aside.
    std::string lastFile_;
    Sprite tempSpr, encoded_;
    std::string cacheText_;
    int failures_ = 0;  // of pictures, in a row
    bool retrying_ = false;
};

// A feed of three games is well under a kilobyte. Each slot reads its own in a frame, so a longer one would
// hold the title up.
inline constexpr std::size_t kMostFeedBytes = 16 << 10;

// The keys under which the pictures are kept, with their flags: a download can bring them back.
std::vector<std::string> promotionCacheKeys();

// Shows the picture that was cached for the panel of its object's name.
class smartBannerScript : public Behaviour {
public:
    static inline Ref<smartBannerScript> instance;  // the last that started

    Ref<Image> tempImage;

    void describe(Schema& schema) override;
    void onStart() override;

    void ShowBannerAds() {}

private:
    Routine showCached(std::string_view key, bool framed);
};

// Holds two panels, each the first child of a child. The first is on the stage on the title only.
class smartBannerCanvas : public Persistent<smartBannerCanvas> {
public:
    void onStart() override;
    void onFrame() override;

private:
    void placePanels(Vec3 first);

    bool hasFeed_ = false;
};

}  // namespace tt
