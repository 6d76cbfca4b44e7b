/*
 * Opens the window and turns SDL's events into InputEvents in stage pixels. takeInput() drains
 * SDL's queue through translate(), adds a change of the held direction keys, and hands over the
 * batch. Touches and the mouse meet in reportFinger(), where fingers_ maps SDL's ids to numbers
 * that count up with each press.
 */
#include "platform/sdl/sdl_window.h"

#include <limits>
#include <utility>

namespace tt {
namespace {

using Kind = InputEvent::Kind;

// The lowest id there is stands for the mouse, to keep it apart from touches in fingers_.
constexpr SDL_FingerID kMouse = std::numeric_limits<SDL_FingerID>::min();

float heldAxis() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const bool right = held[SDL_SCANCODE_RIGHT] || held[SDL_SCANCODE_D];
    const bool left = held[SDL_SCANCODE_LEFT] || held[SDL_SCANCODE_A];
    // Both directions held cancel out: 1 - 1 = 0.
    return static_cast<float>(right - left);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Uint32 flags) {
    // SDL can report a touch as a mouse event too, and the reverse. Both are off, or one press
    // could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front then counts as a press as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ = openSdlWindow(title.c_str(), {kStageWidth, kStageHeight},
                            flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // SDL may start with text input on, so it is switched off until setTextInput() asks for it.
    SDL_StopTextInput();
}

std::shared_ptr<Surface> SdlWindow::surface() {
    if (!surface_) surface_ = std::make_shared<SdlSurface>(window_, true);
    return surface_;
}

PixelSize SdlWindow::screenSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

void SdlWindow::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::vector<InputEvent> SdlWindow::takeInput() {
    // Polling comes before heldAxis() because it also brings SDL's keyboard state up to date.
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    if (const float axis = heldAxis(); axis != axis_) report({.kind = Kind::Axis, .axis = axis_ = axis});
    return std::exchange(input_, {});
}

void SdlWindow::translate(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_FINGERDOWN: return reportFinger(Kind::FingerDown, touch.fingerId, touch.x, touch.y);
        case SDL_FINGERMOTION: return reportFinger(Kind::FingerMove, touch.fingerId, touch.x, touch.y);
        case SDL_FINGERUP: return reportFinger(Kind::FingerUp, touch.fingerId, touch.x, touch.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return reportMouse(event.button.state ? Kind::FingerDown : Kind::FingerUp, event.button.x,
                               event.button.y);
        // Motion with no button held has no entry in fingers_, so reportFinger() drops it.
        case SDL_MOUSEMOTION: return reportMouse(Kind::FingerMove, event.motion.x, event.motion.y);
        case SDL_KEYDOWN: return translateKey(event.key);
        case SDL_TEXTINPUT: return report({.kind = Kind::Text, .text = event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) report({.kind = Kind::FocusLost});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) report({.kind = Kind::FocusGained});
            return;
        case SDL_QUIT: return quit();
    }
}

void SdlWindow::translateKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) report({.kind = Kind::Backspace});
    // A held Backspace goes on deleting, but a held Escape counts as a single Back.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) report({.kind = Kind::Back});
}

void SdlWindow::reportFinger(Kind kind, SDL_FingerID id, float across, float down) {
    const PixelSize screen = screenSize();
    const PixelRect stage = fitStage(screen, roomAbove());
    // across and down run from 0 to 1 over the screen. With a stage 800 wide starting at 100 on a
    // screen of 1000, 0.5 gives (500 - 100) / 800, half the stage's width.
    const float x = (across * screen.width - stage.x) * kStageWidth / stage.width;
    const float y = (down * screen.height - stage.y) * kStageHeight / stage.height;

    if (kind == Kind::FingerDown) {
        // The nested call goes no deeper, and reports nothing if the id is unknown.
        reportFinger(Kind::FingerUp, id, across, down);  // in case its last lifting was never reported
        fingers_[id] = nextFinger_++;
    }
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    report({.kind = kind, .finger = finger->second, .x = x, .y = y});
    // Erased only after the report, which still needs the finger's number.
    if (kind == Kind::FingerUp) fingers_.erase(finger);
}

void SdlWindow::reportMouse(Kind kind, int x, int y) {
    PixelSize window;
    // Mouse positions are in window units, not pixels, so they are divided by the window's size to
    // match the fractions that touches give.
    SDL_GetWindowSize(handle(), &window.width, &window.height);
    reportFinger(kind, kMouse, static_cast<float>(x) / window.width, static_cast<float>(y) / window.height);
}

std::string contentFolder() {
    // SDL's base path ends in a separator and must be freed with SDL_free. If there is none, the
    // folder is relative to the working directory.
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    return std::string(base ? base.get() : "") + "content";
}

}  // namespace tt
