/*
 * Runs the game inside a browser page. The main loop calls runFrame(), which hands the time to the
 * stored frame function until that returns false; script calls come in through the bound
 * functions, which queue input on the open window or drop it when there is none.
 */
#include <emscripten.h>
#include <emscripten/bind.h>

#include "platform/sdl/sdl_window.h"
#include "platform/web/page.h"

namespace tt {
namespace {

using Kind = InputEvent::Kind;

// The browser owns the loop and calls in from outside it, so these have to be found from anywhere.
std::function<bool(double)> runningFrame;
// Not owned: the window's constructor sets it and its destructor clears it.
class WebWindow* openedWindow = nullptr;

void runFrame() {
    // The clock is in milliseconds and the frame wants seconds. setHidden() calls this too,
    // perhaps before runFrames() or after the last frame, so the function may be empty.
    if (!runningFrame || runningFrame(emscripten_get_now() / 1000)) return;
    emscripten_cancel_main_loop();
    // Destroys whatever the function owns.
    runningFrame = nullptr;
    page().call<void>("quit");
}

class WebPictureDecoding final : public PictureDecoding {
public:
    // The memory view points into `file` and copies nothing, so it is good only while that string
    // lives and the program's memory does not move.
    WebPictureDecoding(const std::string& file, int mostAcross, int mostDown, int longestSide)
        : request_(page().call<emscripten::val>(
              "decodePicture", emscripten::val(emscripten::typed_memory_view(file.size(), file.data())),
              mostAcross, mostDown, longestSide)) {}

    bool isDone() override { return request_["done"].as<bool>(); }
    Pixels take() override {
        return {request_["width"].as<int>(), request_["height"].as<int>(),
                request_["pixels"].as<std::string>()};
    }

private:
    emscripten::val request_;
};

class WebWindow final : public SdlWindow {
public:
    explicit WebWindow(const std::string& title) : SdlWindow(title, 0) { openedWindow = this; }
    ~WebWindow() override { openedWindow = nullptr; }

    bool isHidden() const override { return hidden_; }

    std::shared_ptr<Surface> surface() override {
        // Null at least once after a loss, so that everyone lets go of the old surface before the new is
        // made.
        if (!page().call<bool>("takeDrawingLoss")) return SdlWindow::surface();
        dropSurface();
        return nullptr;
    }

    void vibrate() override { page().call<void>("vibrate"); }
    void openUrl(const std::string& url) override { page().call<void>("openUrl", url); }
    bool isOnline() const override { return page().call<bool>("isOnline"); }
    std::shared_ptr<PictureDecoding> decodePicture(const std::string& file, int mostAcross, int mostDown,
                                                   int longestSide) override {
        return std::make_shared<WebPictureDecoding>(file, mostAcross, mostDown, longestSide);
    }

    void setTextInput(bool on) override {
        SdlWindow::setTextInput(on);
        page().call<void>("showKeyboard", on);
    }

    static void send(InputEvent event) {
        if (openedWindow) openedWindow->report(std::move(event));
    }

    static void setHidden(bool hidden) {
        if (!openedWindow) return;
        // The flag and the event come before the frame, so that the frame run below already finds
        // both.
        openedWindow->hidden_ = hidden;
        send({.kind = hidden ? Kind::FocusLost : Kind::FocusGained});
        runFrame();  // a hidden page gets no frames, and may never get another chance to save
    }

private:
    bool hidden_ = false;
};

// The plus turns a lambda into a plain function pointer, which the binding can take.
EMSCRIPTEN_BINDINGS(window) {
    emscripten::function("setHidden", &WebWindow::setHidden);
    emscripten::function(
        "pressBack", +[] { WebWindow::send({.kind = Kind::Back}); });
    emscripten::function(
        "pressBackspace", +[] { WebWindow::send({.kind = Kind::Backspace}); });
    emscripten::function(
        "typeText", +[](std::string text) { WebWindow::send({.kind = Kind::Text, .text = text}); });
}

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title, bool) {
    return std::make_unique<WebWindow>(title);
}

void runFrames(std::function<bool(double)> frame) {
    runningFrame = std::move(frame);
    // Zero leaves the pace to the browser's animation frames, and false lets this call return; the
    // function is stored first because the loop finds it there.
    emscripten_set_main_loop(runFrame, 0, false);
}

}  // namespace tt
