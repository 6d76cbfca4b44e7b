/*
 * Downloads short text lists and shows them in two panels. GameNews fetches lines and, if it has
 * an address for them, their links, waits for both and then shows the lines in turn;
 * RecommendedGames checks its list of links against its pictures and slots before it loads the
 * pictures one by one. Lines and links, like pictures and links, belong together by index. The
 * routines wait frame by frame, so a slow answer does not hold up the game.
 */
#include "game/smalllevels/race/news.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/services.h"
#include "engine/store/settings.h"
#include "game/common/outside.h"

namespace tt {
namespace {

// A list's lines, without the blank ones and the comments. An answer with an error status has none.
List<std::string> entriesOf(const Download& list) {
    List<std::string> entries;
    if (!list.result().ok()) return entries;
    for (std::string_view rest = list.result().body; !rest.empty();) {
        // A line ends at either character, so a carriage return with a line feed yields an extra
        // blank line, which is dropped below.
        const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
        if (!line.empty() && !line.starts_with("//") && !line.starts_with('#'))
            entries.add(std::string(line));
        // The last line may have no end mark; the min keeps the cut within the text.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return entries;
}

void openIfSecure(const List<std::string>& links, int index) {
    // An index without a link is ignored, as is an address that does not start with https.
    if (links.has(index) && links[index].starts_with("https://")) openLink(links[index]);
}

}  // namespace

void GameNews::describe(Schema& schema) {
    FIELDS(newsURL, linksURL, target, ShowTXT);
    HANDLERS(viewAd);
}

void GameNews::onStart() {
    if (!fillAddress(newsURL, "newsLines")) return;
    // Started before ReadLinks, which waits as long as wwwURLs is held.
    if (fillAddress(linksURL, "newsLinks")) start(ReadLinksUrls());
    start(ReadLinks());
}

Routine GameNews::ReadLinks() {
    const std::shared_ptr<Download> www = device().http().get(newsURL);
    while (!www->isDone() || wwwURLs) co_await nextFrame();
    LinkURLs = entriesOf(*www);
    // With a link missing, there is no telling which line the others belong to.
    const bool lacksLinks = !linksURL.empty() && LinkURLsView.size() < LinkURLs.size();
    if (LinkURLs.empty() || lacksLinks) co_return;
    target->show();
    start(Show());
}

Routine GameNews::ReadLinksUrls() {
    wwwURLs = device().http().get(linksURL);
    while (!wwwURLs->isDone()) co_await nextFrame();
    // Emptying wwwURLs lets ReadLinks go on, by then with the links in place.
    LinkURLsView = entriesOf(*std::exchange(wwwURLs, {}));
}

Routine GameNews::Show() {
    Animator& animator = object().get<Animator>();
    const std::string state = animator.state().empty() ? animator.initial : animator.state();
    animator.play(state);
    NextTime = animator.states[state].length;
    while (true) {
        // temp has already moved on while a line is on show, so viewAd needs temp2 for the link:
        // with three lines, temp runs 0, 1, 2, 0.
        temp2 = temp;
        ShowTXT->text = LinkURLs[temp];
        temp = (temp + 1) % LinkURLs.size();
        co_await seconds(NextTime);
    }
}

void GameNews::viewAd() {
    openIfSecure(LinkURLsView, temp2);
}

void RecommendedGames::describe(Schema& schema) {
    FIELDS(targetSprite, ImagesURL, gameLinks, Loading);
    HANDLERS(Reload, LoadAd);
}

void RecommendedGames::onStart() {
    fillAddress(gameLinks, "recommendedLinks");
    if (ImagesURL.empty()) unlessMisset([&] { ImagesURL = settings().list("recommendedPictures"); });
    Reload();
}

void RecommendedGames::Reload() {
    if (gameLinks.empty()) return;
    Loading->show();
    start(ReadLinks());
}

Routine RecommendedGames::ReadLinks() {
    const std::shared_ptr<Download> www = device().http().get(gameLinks);
    while (!www->isDone()) co_await nextFrame();
    const List<std::string> links = entriesOf(*www);
    // There must be at least as many links as pictures and at least as many slots as links, so a
    // picture's index fits all three: 3 pictures, 4 links and 5 slots pass, 2 links do not.
    if (links.size() < ImagesURL.size() || links.size() > targetSprite.size()) co_return Loading->hide();
    LinksURL = links;
    start(ReadImages());
}

Routine RecommendedGames::ReadImages() {
    // Starts after the pictures already shown, so a Reload does not fetch them again.
    for (int b = loaded; b < ImagesURL.size(); ++b) {
        const std::shared_ptr<Download> www = device().http().get(ImagesURL[b]);
        while (!www->isDone()) co_await nextFrame();
        const PictureWork picture =
            PictureWork::decode(ImagesURL[b], www->result().ok() ? www->result().body : "");
        while (!picture.isDone()) co_await nextFrame();
        showPicture(*targetSprite[b], picture.picture());
        loaded = b + 1;
    }
    Loading->hide();
}

void RecommendedGames::LoadAd(int id) {
    openIfSecure(LinksURL, id);
}

}  // namespace tt
