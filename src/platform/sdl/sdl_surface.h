/*
 * Declares a Surface that draws into an SDL window through a renderer of its own. The window comes
 * from openSdlWindow() and is shared, so it stays open as long as someone holds it. Drawing shows
 * on the display only after present().
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/surface.h"

namespace tt {

// Opens a window that GL can draw in. Throws std::runtime_error when it cannot.
std::shared_ptr<SDL_Window> openSdlWindow(const char* title, PixelSize size, Uint32 flags);

class SdlSurface final : public Surface {
public:
    SdlSurface(std::shared_ptr<SDL_Window> window, bool waitsForDisplay);

    PixelSize size() const override;
    int largestTexture() const override { return largestTexture_; }
    std::unique_ptr<Texture> makeTexture(PixelSize size) override;
    std::unique_ptr<Texture> makeTarget(PixelSize size) override;
    void setTarget(Texture* target) override;
    void setClip(std::optional<PixelRect> clip) override;
    void clear(Rgba color) override;
    void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices) override;
    void finish() override;
    std::vector<Rgba> read() override;

    void present();

private:
    std::shared_ptr<SDL_Window> window_;
    // Declared after window_ and so destroyed before it, as a renderer needs its window.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    int largestTexture_ = 0;
};

}  // namespace tt
