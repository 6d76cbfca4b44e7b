#include "engine/render/draw_list.h"

namespace tt {

PixelRect pixelsUnder(const Rect& rect) {
    const glm::ivec2 min = glm::floor(rect.min), max = glm::ceil(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::array<Rect, 4> marginsAround(const Rect& stage, const Rect& screen) {
    return {{{screen.min, {screen.max.x, stage.min.y}},
             {{screen.min.x, stage.max.y}, screen.max},
             {{screen.min.x, stage.min.y}, {stage.min.x, stage.max.y}},
             {{stage.max.x, stage.min.y}, {screen.max.x, stage.max.y}}}};
}

std::array<Vertex, 6> trianglesOver(const Rect& area, const Rect& onTexture, Rgba top, Rgba bottom) {
    const Vertex a{area.min.x, area.min.y, top, onTexture.min.x, onTexture.min.y};
    const Vertex b{area.max.x, area.min.y, top, onTexture.max.x, onTexture.min.y};
    const Vertex c{area.max.x, area.max.y, bottom, onTexture.max.x, onTexture.max.y};
    const Vertex d{area.min.x, area.max.y, bottom, onTexture.min.x, onTexture.max.y};
    return {a, b, c, a, c, d};
}

void DrawList::add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    const PixelRect pixels = pixelsUnder(clip);
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != pixels) {
        runs_.push_back({texture, pixels, 0});
    }
    runs_.back().count += triangles.size();
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

Rect DrawList::bounds() const {
    const Vec2 first(vertices_.front().x, vertices_.front().y);
    Rect all{first, first};
    for (const Vertex& vertex : vertices_) all = all.including({vertex.x, vertex.y});
    return all;
}

int DrawList::send(Surface& surface, Blend blend) {
    const Vertex* next = vertices_.data();
    for (const Run& run : runs_) {
        surface.setClip(run.clip);
        surface.draw(run.texture, blend, {next, run.count});
        next += run.count;
    }
    const int calls = static_cast<int>(runs_.size());
    clear();
    return calls;
}

void DrawList::clear() {
    vertices_.clear();
    runs_.clear();
}

}  // namespace tt
