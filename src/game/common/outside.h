#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "platform/device.h"

// For the panels that show what came from outside the game. None of it is trusted.
namespace tt {

// An address that the scene leaves empty is taken from the settings. Returns whether there is one.
bool fillAddress(std::string& address, std::string_view setting);

// Hands a web or store link to the system as it is, and ignores anything else.
void openLink(const std::string& link);

// The store keeps a picture as Base64 text of a JPEG. One that is missing or broken reads as empty.
// Five such pictures stay under a megabyte, so that no feed can fill the store: a picture that would make
// longer text is kept at a lower quality, and then smaller.
inline constexpr std::size_t kMostPictureText = 200'000;
std::string pictureAsText(const Sprite& picture);
Sprite cachedPicture(std::string_view key);

// Decoding a large picture, or encoding one for the store, would hold up a frame, so it is done aside where
// the device can. Ask once a frame whether it is done; dropping it gives the result up.
class PictureWork {
public:
    // From a file's bytes.
    static PictureWork decode(std::string name, std::string bytes);
    // The same, shrunk to fit within `shownAt` as a slot of that size shows it, and the text that the store
    // keeps of that.
    static PictureWork toKeep(std::string name, std::string bytes, Vec2 shownAt);
    // From what the store keeps under the key.
    static PictureWork fromStore(std::string_view key);

    bool isDone() const;
    // Once it is done. Empty if the bytes were no picture, or too large a one.
    const Sprite& picture() const { return state_->picture; }
    const std::string& asText() const { return state_->text; }

private:
    struct State {
        std::atomic<bool> done = false;
        Sprite picture;
        std::string text;
        // Where the device decodes the file itself; what it gives is then made into the picture here.
        std::shared_ptr<PictureDecoding> decoding{};
        std::string name{};
        bool keep = false;
    };

    PictureWork() = default;
    static PictureWork start(std::string name, std::string bytes, Vec2 most, bool keep);
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// With an empty picture it leaves the slot as it was, and returns false.
bool showPicture(Image& slot, const Sprite& picture);

}  // namespace tt
