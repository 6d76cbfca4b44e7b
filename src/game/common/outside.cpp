#include "game/common/outside.h"

#include "engine/core/base64.h"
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
        for (const int quality : {75, 50, 25}) {
            std::string text = encodeBase64(kept.toJpeg(quality));
            if (text.size() <= kMostPictureText) return text;
        }
        const Sprite half = kept.fittedWithin(Vec2(kept.width(), kept.height()) / 2.0f);
        kept = half == kept ? Sprite() : half;
    }
    return {};
}

Sprite cachedPicture(std::string_view key) {
    return Sprite::fromFileBytes(std::string(key), decodeBase64(preferences().getText(key)));
}

PictureWork PictureWork::decode(std::string name, std::string bytes) {
    PictureWork work;
    device().runAside([state = work.state_, name = std::move(name), bytes = std::move(bytes)]() mutable {
        state->picture = Sprite::fromFileBytes(std::move(name), bytes);
        state->done.store(true, std::memory_order_release);
    });
    return work;
}

PictureWork PictureWork::toKeep(std::string name, std::string bytes, Vec2 shownAt) {
    PictureWork work;
    device().runAside(
        [state = work.state_, name = std::move(name), bytes = std::move(bytes), shownAt]() mutable {
            state->picture = Sprite::fromFileBytes(std::move(name), bytes).fittedWithin(shownAt);
            if (state->picture) state->text = pictureAsText(state->picture);
            state->done.store(true, std::memory_order_release);
        });
    return work;
}

PictureWork PictureWork::fromStore(std::string_view key) {
    PictureWork work;
    device().runAside([state = work.state_, name = std::string(key), text = preferences().getText(key)] {
        state->picture = Sprite::fromFileBytes(name, decodeBase64(text));
        state->done.store(true, std::memory_order_release);
    });
    return work;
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
