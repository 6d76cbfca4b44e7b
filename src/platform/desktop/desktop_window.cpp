#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/sdl_window.h"

namespace tt {
namespace {

class DesktopWindow final : public SdlWindow {
public:
    DesktopWindow(const std::string& title, bool fullscreen)
        : SdlWindow(title, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) {
        // With no display SDL falls back on a window that nobody can see.
        if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 &&
            !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw std::runtime_error("there is no display to open a window on");
        }
        SDL_SetWindowMinimumSize(handle(), kStageWidth / 4, kStageHeight / 4);
    }

    bool isHidden() const override { return SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED; }

    // A desktop has nothing to shake.
    void vibrate() override {}

    void openUrl(const std::string& url) override {
        if (isWebAddress(url)) SDL_OpenURL(url.c_str());
    }

    void runAside(std::function<void()> work) override { runOnThread(std::move(work)); }

    bool isOnline() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) return false;
        bool online = false;
        for (const ifaddrs* link = first; link; link = link->ifa_next) {
            online |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        }
        freeifaddrs(first);
        return online;
    }
};

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title, bool fullscreen) {
    return std::make_unique<DesktopWindow>(title, fullscreen);
}

void runFrames(std::function<bool(double)> frame) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The pause keeps the loop from spinning where presenting does not wait for the display.
    while (frame(std::chrono::duration<double>(Clock::now() - start).count())) SDL_Delay(1);
}

}  // namespace tt
