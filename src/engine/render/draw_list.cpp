#include "engine/render/draw_list.h"

namespace tt {

PixelRect pixelsUnder(const Rect& rect) {
    const glm::ivec2 min = glm::floor(rect.min), max = glm::ceil(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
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
