/*
 * Gathers triangles into runs that share a texture and a clip, so that each run costs one draw
 * call. `add` joins a recent run or starts another, `hide` drops runs that will be covered, and
 * `send` draws the rest in order and empties the list. Emptying only resets `used_`, so the runs
 * and their vertex buffers serve again in the next frame.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace tt {

// Rounds outwards: from 1.2 to 3.5 gives a start of 1 and a width of 3.
PixelRect pixelsUnder(const Rect& rect) {
    const glm::ivec2 min = glm::floor(rect.min), max = glm::ceil(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The strips above and below take the full width and those beside only the stage's height, so no
// corner is covered twice.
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

namespace {

// How far back a run may be joined: further, the search would cost more than the draw call it saves.
constexpr std::size_t kRunsLookedBack = 8;

Rect boundsOf(std::span<const Vertex> triangles) {
    Rect all{{triangles[0].x, triangles[0].y}, {triangles[0].x, triangles[0].y}};
    for (const Vertex& vertex : triangles) all = all.including({vertex.x, vertex.y});
    return all;
}

}  // namespace

void DrawList::add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    const PixelRect pixels = pixelsUnder(clip);
    const Rect area = boundsOf(triangles);

    Run* joined = nullptr;
    // Looks from the newest run backwards. With runs of textures A and then B, more of A joins the
    // first run only if it does not overlap B's bounds. A matching run may itself overlap, since
    // the new triangles follow its own.
    for (std::size_t back = 0; back < std::min(used_, kRunsLookedBack); ++back) {
        Run& run = runs_[used_ - 1 - back];
        if (run.texture == texture && run.clip == pixels) {
            joined = &run;
            break;
        }
        if (run.bounds.overlaps(area)) break;  // what was drawn after must stay over it
    }
    if (!joined) {
        if (used_ == runs_.size()) runs_.emplace_back();
        joined = &runs_[used_++];
        *joined = {texture, pixels, area, std::move(joined->vertices)};
        joined->vertices.clear();
    }
    joined->bounds = {glm::min(joined->bounds.min, area.min), glm::max(joined->bounds.max, area.max)};
    joined->vertices.insert(joined->vertices.end(), triangles.begin(), triangles.end());
}

void DrawList::hide(const Rect& area) {
    if (area.isEmpty()) return;
    // Only the part of a run inside its clip counts, as nothing else of it would show.
    const auto hidden = [&](const Run& run) {
        const Rect clip{Vec2(run.clip.x, run.clip.y),
                        Vec2(run.clip.x + run.clip.width, run.clip.y + run.clip.height)};
        const Rect shown = run.bounds.within(clip);
        return area.contains(shown.min) && area.contains(shown.max);
    };
    const auto first = runs_.begin(), last = first + static_cast<std::ptrdiff_t>(used_);
    if (std::none_of(first, last, hidden)) return;
    // The order of the remaining runs must hold, as later ones lie over earlier. Hidden runs move
    // past `used_`, where they wait for reuse.
    used_ = std::stable_partition(first, last, [&](const Run& run) { return !hidden(run); }) - first;
}

Rect DrawList::bounds() const {
    Rect all = runs_[0].bounds;
    for (std::size_t i = 1; i < used_; ++i) {
        all = {glm::min(all.min, runs_[i].bounds.min), glm::max(all.max, runs_[i].bounds.max)};
    }
    return all;
}

int DrawList::send(Surface& surface, Blend blend) {
    for (std::size_t i = 0; i < used_; ++i) {
        surface.setClip(runs_[i].clip);
        surface.draw(runs_[i].texture, blend, runs_[i].vertices);
    }
    const int calls = static_cast<int>(used_);
    clear();
    return calls;
}

void DrawList::clear() {
    used_ = 0;
}

}  // namespace tt
