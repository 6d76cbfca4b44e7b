#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/stage.h"

namespace tt {

// Red, green, blue and alpha. On a surface, colours are always multiplied by their alpha.
using Rgba = std::array<std::uint8_t, 4>;

struct Vertex {
    float x = 0;  // pixels of the target, from the top left
    float y = 0;
    Rgba color{};
    float u = 0;
    float v = 0;
};

enum class Blend {
    Over,
    Replace,
    Keep,   // what is there stays only where the new picture is solid
    Erase,  // what is there stays only where the new picture is clear
};

// Must not outlive its surface.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void write(PixelRect area, const Rgba* pixels) = 0;
};

// Something to draw triangles on.
class Surface {
public:
    virtual ~Surface() = default;

    virtual PixelSize size() const = 0;
    virtual int largestTexture() const = 0;
    virtual std::unique_ptr<Texture> makeTexture(PixelSize size) = 0;
    // A texture that can be drawn on.
    virtual std::unique_ptr<Texture> makeTarget(PixelSize size) = 0;

    // Null is the surface itself. Lifts the clip.
    virtual void setTarget(Texture* target) = 0;
    virtual void setClip(std::optional<PixelRect> clip) = 0;
    virtual void clear(Rgba color) = 0;
    // Three vertices a triangle; with no texture, in their plain colours.
    virtual void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices) = 0;
    // Waits until all that was drawn is done.
    virtual void finish() = 0;

    // The surface's rows, from the top.
    virtual std::vector<Rgba> read() = 0;
};

// A surface that needs no display. Throws std::runtime_error when there is no GL at all.
std::unique_ptr<Surface> openOffscreenSurface(PixelSize size = {kStageWidth, kStageHeight});

}  // namespace tt
