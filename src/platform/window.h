#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/input_event.h"
#include "platform/surface.h"

namespace tt {

class Window {
public:
    virtual ~Window() = default;

    // Everything that happened since the last call. Closing the window makes the device quit.
    virtual std::vector<InputEvent> takeInput() = 0;
    // The window is out of sight, so the game should stand still.
    virtual bool isHidden() const = 0;

    // Null while the system has taken drawing away; afterwards it is a new surface, with no textures.
    virtual std::shared_ptr<Surface> surface() = 0;
    virtual void present() = 0;

    virtual Device& device() = 0;
};

// Throws std::runtime_error when there is no display or no GL.
std::unique_ptr<Window> openWindow(const std::string& title, bool fullscreen);

// The baked content, which lies beside the program.
std::string contentFolder();

// Calls `frame` with the time in seconds, about once a refresh of the display, until it returns false.
// In a browser it returns at once and the calls go on, so `frame` must own all that it uses.
void runFrames(std::function<bool(double)> frame);

}  // namespace tt
