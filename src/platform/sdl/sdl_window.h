#pragma once

#include <map>

#include "platform/sdl/sdl_surface.h"
#include "platform/window.h"

namespace tt {

// The window, and what of the device is the same on a desktop and in a browser.
class SdlWindow : public Window, public Device {
public:
    SdlWindow(const std::string& title, Uint32 flags);

    std::vector<InputEvent> takeInput() override;
    std::shared_ptr<Surface> surface() override;
    void present() override { surface_->present(); }
    Device& device() override { return *this; }

    PixelSize screenSize() const override;
    void setTextInput(bool on) override;
    Http& http() override { return *http_; }

protected:
    SDL_Window* handle() const { return window_.get(); }
    void dropSurface() { surface_.reset(); }
    void report(InputEvent event) { input_.push_back(std::move(event)); }

private:
    void translate(const SDL_Event& event);
    void translateKey(const SDL_KeyboardEvent& key);
    // `across` and `down` are fractions of the window.
    void reportFinger(InputEvent::Kind kind, SDL_FingerID id, float across, float down);
    void reportMouse(InputEvent::Kind kind, int x, int y);

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SdlSurface> surface_;
    std::unique_ptr<Http> http_ = makeHttp();
    std::vector<InputEvent> input_;
    std::map<SDL_FingerID, int> fingers_;  // those now down, with the game's number for each
    int nextFinger_ = 0;
    float axis_ = 0;
};

}  // namespace tt
