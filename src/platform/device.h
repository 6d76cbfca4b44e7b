#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"
#include "platform/stage.h"

namespace tt {

constexpr int kBestQuality = 5;

// A picture file that the device makes into pixels itself, away from the game's thread.
class PictureDecoding {
public:
    struct Pixels {
        int width = 0;  // 0 if the file was no picture, or too large a one
        int height = 0;
        std::string rgba{};  // rows from the top, four bytes a pixel, alpha not premultiplied
    };

    virtual ~PictureDecoding() = default;
    // Ask once a frame.
    virtual bool isDone() = 0;
    // Once it is done.
    virtual Pixels take() = 0;
};

// How finely the game is drawn; a slow tablet can ask for less.
struct Detail {
    std::optional<PixelSize> resolution{};  // the most pixels the stage is drawn with
    int quality = kBestQuality;             // 0 to kBestQuality
};

// What the game may ask of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual void vibrate() = 0;
    // Opens a web or app-store address outside the game; anything else is ignored.
    virtual void openUrl(const std::string& url) = 0;
    virtual bool isOnline() const = 0;
    virtual PixelSize screenSize() const = 0;
    // While on, typing arrives as input events and a tablet shows its keyboard.
    virtual void setTextInput(bool on) = 0;
    virtual Http& http() = 0;
    // Runs work that would hold up a frame. Where the device has threads it runs on one of its own, and must
    // then share nothing with the game; elsewhere it runs at once.
    virtual void runAside(std::function<void()> work) { work(); }
    // A browser has no threads for the game, but decodes pictures on its own: shrunk to fit within so many
    // pixels across and down, and refused if a side is longer than `longestSide`. Null elsewhere.
    virtual std::shared_ptr<PictureDecoding> decodePicture(const std::string& /*file*/, int /*mostAcross*/,
                                                           int /*mostDown*/, int /*longestSide*/) {
        return nullptr;
    }

    // As in android/AndroidManifest.xml.
    std::string applicationId() const { return "org.tippertown.game"; }

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    // A strip above the stage, as wide as it and this many stage pixels tall, where the stage may not go.
    void setRoomAbove(int stagePixels) { roomAbove_ = stagePixels; }
    int roomAbove() const { return roomAbove_; }

    void setResolution(int width, int height) { detail_.resolution = PixelSize{width, height}; }
    void resetResolution() { detail_.resolution.reset(); }
    void setQuality(int level) { detail_.quality = level; }
    const Detail& detail() const { return detail_; }

private:
    bool quitting_ = false;
    int roomAbove_ = 0;
    Detail detail_;
};

// A thread of its own that nobody waits for. Only where there are threads.
void runOnThread(std::function<void()> work);

}  // namespace tt
