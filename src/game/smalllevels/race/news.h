#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/http.h"

// The race menu's two panels of downloaded lists. Addresses that the scene leaves out come from the settings,
// and without them a panel does nothing.
namespace tt {

// Shows lines of news in turn, at the pace of its Animator. Each line has a link.
class GameNews : public Behaviour {
public:
    std::string newsURL, linksURL;
    Ref<Object> target;  // the panel
    Ref<Text> ShowTXT;
    List<std::string> LinkURLs;      // the lines
    List<std::string> LinkURLsView;  // their links
    float NextTime = 0;              // seconds a line stays
    int temp = 0, temp2 = 0;         // the next line, and the one shown

    void describe(Schema& schema) override;
    void onStart() override;

    void viewAd();

private:
    Routine ReadLinks();
    Routine ReadLinksUrls();
    Routine Show();

    std::shared_ptr<Download> wwwURLs;  // the links, while they are on their way
};

// Fills a row of slots with pictures of other games, each with a link.
class RecommendedGames : public Behaviour {
public:
    List<Ref<Image>> targetSprite;
    List<std::string> ImagesURL;
    List<std::string> LinksURL;
    std::string gameLinks;  // the address of the list of links
    Ref<Object> Loading;
    int loaded = 0;

    void describe(Schema& schema) override;
    void onStart() override;

    void Reload();
    void LoadAd(int id);  // opens that slot's link

private:
    Routine ReadLinks();
    Routine ReadImages();
};

}  // namespace tt
