/*
 * Brings in links, addresses and pictures from outside the game. PictureWork::start either leaves
 * the decoding to the device, whose pixels isDone later makes into a picture, or does everything
 * in a side task. Both ways write to one shared State and set done last, so the results may be
 * read only after isDone has returned true.
 */
#include "game/common/outside.h"

#include "engine/core/base64.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/services.h"
#include "engine/store/preferences.h"
#include "engine/store/settings.h"

namespace tt {

bool fillAddress(std::string& address, std::string_view setting) {
    if (address.empty()) unlessMisset([&] { address = settings().text(setting); });
    return !address.empty();
}

void openLink(const std::string& link) {
    if (isWebAddress(link) || link.starts_with("market://")) device().openUrl(link);
}

std::string pictureAsText(const Sprite& picture) {
    for (Sprite kept = picture; kept;) {
        // Each quality is encoded from the same pixels, so losses do not add up. If even 25 is too
        // long, both sides are halved and all three are tried again.
        for (const int quality : {75, 50, 25}) {
            std::string text = encodeBase64(kept.toJpeg(quality));
            if (text.size() <= kMostPictureText) return text;
        }
        const Sprite half = kept.fittedWithin(Vec2(kept.width(), kept.height()) / 2.0f);
        // A picture that halving no longer changes would loop forever, so it ends as empty text.
        kept = half == kept ? Sprite() : half;
    }
    return {};
}

Sprite cachedPicture(std::string_view key) {
    return Sprite::fromFileBytes(std::string(key), decodeBase64(preferences().getText(key)));
}

PictureWork PictureWork::decode(std::string name, std::string bytes) {
    return start(std::move(name), std::move(bytes), Vec2(Sprite::kLongestFileSide), false);
}

PictureWork PictureWork::toKeep(std::string name, std::string bytes, Vec2 shownAt) {
    return start(std::move(name), std::move(bytes), shownAt, true);
}

PictureWork PictureWork::fromStore(std::string_view key) {
    return decode(std::string(key), decodeBase64(preferences().getText(key)));
}

PictureWork PictureWork::start(std::string name, std::string bytes, Vec2 most, bool keep) {
    PictureWork work;
    State& state = *work.state_;
    if (Sprite::isPictureFile(bytes)) {
        // The bytes are not moved here, as the side task needs them if the device takes no
        // decoding.
        state.decoding = device().decodePicture(bytes, int(most.x), int(most.y), Sprite::kLongestFileSide);
    }
    if (state.decoding) {
        state.name = std::move(name);
        state.keep = keep;
        return work;
    }
    // The task shares ownership of the state, so it can still write there after the PictureWork is
    // dropped.
    device().runAside(
        [state = work.state_, name = std::move(name), bytes = std::move(bytes), most, keep]() mutable {
            state->picture = Sprite::fromFileBytes(std::move(name), bytes).fittedWithin(most);
            if (keep && state->picture) state->text = pictureAsText(state->picture);
            // Pairs with the acquire in isDone: whoever sees true also sees the picture and text
            // written before.
            state->done.store(true, std::memory_order_release);
        });
    return work;
}

bool PictureWork::isDone() const {
    // What the device decoded is made into a picture in the frame, so the pictures that arrive together take
    // turns.
    static std::int64_t lastMade = -1;
    State& state = *state_;
    // lastMade is common to all works, so one that is ready may have to be asked again in a later
    // frame.
    if (state.decoding && gameClock().frame() != lastMade && state.decoding->isDone()) {
        lastMade = gameClock().frame();
        PictureDecoding::Pixels decoded = std::exchange(state.decoding, {})->take();
        // Widening before multiplying keeps the product from overflowing an int. Pixels that do
        // not match their size leave the picture empty, yet the work still counts as done.
        if (decoded.width > 0 && decoded.rgba.size() == std::size_t(decoded.width) * decoded.height * 4) {
            state.picture = Sprite::fromPixels(
                std::move(state.name),
                {decoded.width, decoded.height, {decoded.rgba.begin(), decoded.rgba.end()}});
        }
        if (state.keep && state.picture) state.text = pictureAsText(state.picture);
        state.done.store(true, std::memory_order_release);
    }
    return state.done.load(std::memory_order_acquire);
}

bool showPicture(Image& slot, const Sprite& picture) {
    if (!picture) return false;
    slot.sprite = picture;
    slot.color = kWhite;
    slot.enable();
    slot.object().show();
    return true;
}

}  // namespace tt
