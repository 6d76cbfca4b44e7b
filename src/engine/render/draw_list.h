#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "platform/surface.h"

namespace tt {

// The whole pixels that a rectangle touches.
PixelRect pixelsUnder(const Rect& rect);

// Above, below, left and right of the stage; two of them are empty, or all four.
std::array<Rect, 4> marginsAround(const Rect& stage, const Rect& screen);

std::array<Vertex, 6> trianglesOver(const Rect& area, const Rect& onTexture, Rgba top, Rgba bottom);

// Triangles waiting to be drawn. Those with one texture and clip share a draw call: they follow each other,
// or the later ones may move back to join the earlier where nothing drawn between them lies under them.
class DrawList {
public:
    void add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles);
    // Something opaque will cover `area`: what lies wholly under it need not be drawn.
    void hide(const Rect& area);

    bool isEmpty() const { return used_ == 0; }
    Rect bounds() const;  // of a list that is not empty

    // Draws and forgets everything; returns the count of draw calls.
    int send(Surface& surface, Blend blend);
    void clear();

private:
    struct Run {
        Texture* texture;
        PixelRect clip;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    // Runs stay allocated from one frame to the next; the first `used_` are this frame's.
    std::vector<Run> runs_;
    std::size_t used_ = 0;
};

}  // namespace tt
