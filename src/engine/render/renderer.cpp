#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/services.h"

namespace tt {
namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kUntinted{255, 255, 255, 255};

Rect toRect(PixelRect pixels) {
    return {Vec2(pixels.x, pixels.y), Vec2(pixels.x + pixels.width, pixels.y + pixels.height)};
}

Rect toRect(PixelSize size) {
    return {Vec2(0), Vec2(size.width, size.height)};
}

}  // namespace

void registerRender(Registry& registry) {
    registry.add<Camera>("Camera");
    registry.add<Canvas>("Canvas");
    registry.add<Mesh>("Mesh");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<SpriteRenderer>("SpriteRenderer");
}

Renderer::Renderer(std::shared_ptr<Surface> surface, const std::filesystem::path& content)
    : surface_(std::move(surface)), atlas_(*surface_), font_(content / "font.ttf", atlas_) {}

void Renderer::draw() {
    if (world().sceneName() != sceneName_) {
        sceneName_ = world().sceneName();
        font_.clear();
        atlas_.clear();
    }
    static const Camera kUsualColors;
    const Camera& camera = findCamera() ? mainCamera() : kUsualColors;
    const Rgba background = premultiplied(camera.background.withAlpha(1));
    const PixelSize screen = surface_->size();
    const Rect stage = toRect(fitStage(screen));
    const std::optional<PixelSize> limit = device().detail().resolution;
    const bool coarse = limit && limit->height < stage.size().y;

    drawCalls_ = 0;
    target_ = coarse ? sized(coarse_, *limit) : nullptr;
    targetSize_ = coarse ? *limit : screen;
    surface_->setTarget(target_);
    surface_->clear(background);
    drawStage(coarse ? toRect(*limit) : stage);
    if (coarse) {
        surface_->setTarget(nullptr);
        drawBlock(target_, Blend::Replace, stage, stage, kUntinted, kUntinted);
    }
    drawMargins(toRect(screen), stage, camera.marginTop, camera.marginBottom);
    atlas_.endFrame();
}

Pixels Renderer::picture() {
    draw();
    const std::vector<Rgba> read = surface_->read();
    Pixels pixels{surface_->size().width, surface_->size().height};
    pixels.rgba.resize(read.size() * sizeof(Rgba));
    std::memcpy(pixels.rgba.data(), read.data(), pixels.rgba.size());
    return pixels;
}

Texture* Renderer::sized(Sheet& sheet, PixelSize size) {
    if (sheet.size != size) sheet = {surface_->makeTarget(size), size};
    return sheet.texture.get();
}

void Renderer::drawMargins(const Rect& screen, const Rect& stage, Color top, Color bottom) {
    const Rgba upper = premultiplied(top), lower = premultiplied(bottom);
    drawBlock(nullptr, Blend::Replace, {screen.min, {screen.max.x, stage.min.y}}, screen, upper, upper);
    drawBlock(nullptr, Blend::Replace, {{screen.min.x, stage.max.y}, screen.max}, screen, lower, lower);
    drawBlock(nullptr, Blend::Replace, {screen.min, {stage.min.x, screen.max.y}}, screen, upper, lower);
    drawBlock(nullptr, Blend::Replace, {{stage.max.x, screen.min.y}, screen.max}, screen, upper, lower);
}

void Renderer::drawStage(const Rect& stage) {
    const float quality = static_cast<float>(device().detail().quality) / kBestQuality;
    survey_.walk(world().top(), stage, blend(0.5f, 1.0f, quality));

    const std::vector<Survey::Item>& items = survey_.items;
    for (std::size_t first = 0, last = 0; first < items.size(); first = last) {
        const Masking masking = items[first].drawing->masking();
        while (last < items.size() && items[last].drawing->masking() == masking) ++last;
        const std::span alike(&items[first], last - first);
        masking.mask == Mask::None ? paint(alike, plain_) : drawMasked(alike, masking);
    }
    send(plain_, Blend::Over);
}

void Renderer::paint(std::span<const Survey::Item> items, DrawList& list) {
    for (const Survey::Item& item : items) {
        Painter painter(atlas_, font_, list, item.setting);
        item.drawing->draw(painter);
    }
}

// The items are drawn on a layer of their own, cut there by all their masks at once, and laid on the target.
void Renderer::drawMasked(std::span<const Survey::Item> items, const Masking& masking) {
    paint(items, masked_);
    if (masked_.isEmpty()) return;
    const Rect whole = toRect(targetSize_);
    Rect area = toRect(pixelsUnder(masked_.bounds().within(whole)));

    for (const Survey::PlacedMask& placed : survey_.masks) {
        const SpriteMask& mask = *placed.mask;
        if (masking.by && !mask.object().isWithin(*masking.by)) continue;
        Painter(atlas_, font_, masks_, {.matrix = placed.setting.matrix, .clip = area})
            .sprite(mask.sprite, mask.sprite.bounds());
    }
    if (masks_.isEmpty()) {
        masked_.clear();
        if (masking.mask == Mask::Outside) paint(items, plain_);
        return;
    }
    if (masking.mask == Mask::Inside) area = toRect(pixelsUnder(masks_.bounds().within(area)));
    send(plain_, Blend::Over);

    const auto drawAfresh = [&](Sheet& sheet, DrawList& list) {
        surface_->setTarget(sized(sheet, targetSize_));
        drawBlock(nullptr, Blend::Replace, area, whole, kClear, kClear);
        send(list, Blend::Over);
    };
    if (masking.mask == Mask::Inside) {
        drawAfresh(cover_, masks_);
        drawAfresh(layer_, masked_);
        drawBlock(cover_.texture.get(), Blend::Keep, area, whole, kUntinted, kUntinted);
    } else {
        drawAfresh(layer_, masked_);
        send(masks_, Blend::Erase);
    }
    surface_->setTarget(target_);
    drawBlock(layer_.texture.get(), Blend::Over, area, whole, kUntinted, kUntinted);
}

// Draws `area`, with the texture stretched over `whole`.
void Renderer::drawBlock(Texture* texture, Blend blend, const Rect& area, const Rect& whole, Rgba top,
                         Rgba bottom) {
    if (area.isEmpty()) return;
    const auto corner = [&](float x, float y, Rgba color) {
        const Vec2 uv = (Vec2(x, y) - whole.min) / whole.size();
        return Vertex{x, y, color, uv.x, uv.y};
    };
    const Vertex a = corner(area.min.x, area.min.y, top), b = corner(area.max.x, area.min.y, top);
    const Vertex c = corner(area.max.x, area.max.y, bottom), d = corner(area.min.x, area.max.y, bottom);
    const std::array triangles{a, b, c, a, c, d};
    surface_->setClip({});
    surface_->draw(texture, blend, triangles);
    ++drawCalls_;
}

}  // namespace tt
