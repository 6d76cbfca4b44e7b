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

// Triangles waiting to be drawn. Those that follow each other with one texture and clip share a draw call.
class DrawList {
public:
    void add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles);

    bool isEmpty() const { return runs_.empty(); }
    Rect bounds() const;  // of a list that is not empty

    // Draws and forgets everything; returns the count of draw calls.
    int send(Surface& surface, Blend blend);
    void clear();

private:
    struct Run {
        Texture* texture;
        PixelRect clip;
        std::size_t count;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace tt
