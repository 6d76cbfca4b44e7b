/*
 * Draws a frame of the world onto a surface. draw() picks a target, the screen or a coarser sheet
 * that is stretched over it at the end, then clears it and adds the margins and the stage. A
 * survey lists the drawings and masks, and each drawing adds to a draw list through a Painter.
 * Unmasked drawings gather in plain_, which has to be sent before anything is laid directly on the
 * target, or the order would be lost. Masked ones are first put together on layers of their own.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/rays.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/services.h"

namespace tt {
namespace {

constexpr Rgba kClear{0, 0, 0, 0};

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
    registry.add<Rays>("Rays");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<SpriteRenderer>("SpriteRenderer");
}

Renderer::Renderer(std::shared_ptr<Surface> surface, const std::filesystem::path& content)
    : surface_(std::move(surface)), atlas_(*surface_), font_(content / "font.ttf", atlas_) {}

void Renderer::draw() {
    // Glyphs hold patches of the atlas, so the font's are dropped along with the atlas's pictures.
    if (world().sceneName() != sceneName_) {
        sceneName_ = world().sceneName();
        font_.clear();
        atlas_.clear();
    }
    static const Camera kUsualColors;
    const Camera& camera = findCamera() ? mainCamera() : kUsualColors;
    const PixelSize screen = surface_->size();
    const int room = device().roomAbove();
    const int fullHeight = fitStage(screen, room).height;
    // The device may limit the stage's height, and the whole target shrinks in proportion: with a
    // 2400 by 1080 screen, a stage 1080 high and a limit of 720, it is 1600 by 720. A null target
    // stands for the screen itself.
    const int height = std::min(fullHeight, device().detail().resolution.value_or(screen).height);
    targetSize_ = {screen.width * height / fullHeight, screen.height * height / fullHeight};
    target_ = height < fullHeight ? sized(coarse_, targetSize_) : nullptr;

    drawCalls_ = 0;
    surface_->setTarget(target_);
    surface_->clear(premultiplied(camera.background.withAlpha(1)));
    const Rect stage = toRect(fitStage(targetSize_, room));
    drawMargins(stage, premultiplied(camera.marginTop), premultiplied(camera.marginBottom));
    // `room` is in stage units and is scaled to pixels here. Pixel rows count downward, so the
    // strip above the stage has the smaller y.
    drawStage(stage, {{stage.min.x, stage.min.y - stage.size().y * room / kStageHeight},
                      {stage.max.x, stage.min.y}});
    if (target_) {
        surface_->setTarget(nullptr);
        drawBlock(target_, Blend::Replace, toRect(screen), toRect(screen));
    }
    atlas_.endFrame();
}

Pixels Renderer::picture() {
    // draw() ends with the screen as the target, even after a coarse frame.
    draw();
    const std::vector<Rgba> read = surface_->read();
    Pixels pixels{surface_->size().width, surface_->size().height};
    pixels.rgba.resize(read.size() * sizeof(Rgba));
    std::memcpy(pixels.rgba.data(), read.data(), pixels.rgba.size());
    return pixels;
}

// The sheet owns the texture and makes a new one only when the size changes. Otherwise it still
// holds what was last drawn on it, so whoever reuses it must clear the area needed.
Texture* Renderer::sized(Sheet& sheet, PixelSize size) {
    if (sheet.size != size) sheet = {surface_->makeTarget(size), size};
    return sheet.texture.get();
}

void Renderer::drawMargins(const Rect& stage, Rgba top, Rgba bottom) {
    const Rect screen = toRect(targetSize_);
    // A margin above the stage is all `top` and one below all `bottom`; one beside it, running the
    // stage's full height, blends from one to the other.
    const auto colorAt = [&](float y) { return y <= stage.min.y ? top : bottom; };
    for (const Rect& margin : marginsAround(stage, screen)) {
        if (margin.isEmpty()) continue;
        plain_.add(nullptr, screen, trianglesOver(margin, {}, colorAt(margin.min.y), colorAt(margin.max.y)));
    }
}

void Renderer::drawStage(const Rect& stage, const Rect& above) {
    const float quality = static_cast<float>(device().detail().quality) / kBestQuality;
    survey_.walk(world().top(), stage, above, toRect(targetSize_), blend(0.5f, 1.0f, quality));

    const std::vector<Survey::Item>& items = survey_.items;
    // Only neighbours with equal masking are taken together, which keeps the drawing order:
    // maskings A A B A make three runs, not two.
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
    // Painting only fills the list, so its bounds are known before any layer is touched, and the
    // work that follows is kept to the area they cover.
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
    // Without a mask in the area, nothing is inside and everything is outside. The latter is
    // painted into plain_ without a layer. masked_ is emptied, or its contents would turn up in
    // the next masked run.
    if (masks_.isEmpty()) {
        masked_.clear();
        if (masking.mask == Mask::Outside) paint(items, plain_);
        return;
    }
    if (masking.mask == Mask::Inside) area = toRect(pixelsUnder(masks_.bounds().within(area)));
    // What was drawn earlier must be on the target before the layer is laid over it, and the
    // target is about to change.
    send(plain_, Blend::Over);

    const auto drawAfresh = [&](Sheet& sheet, DrawList& list) {
        surface_->setTarget(sized(sheet, targetSize_));
        drawBlock(nullptr, Blend::Replace, area, whole, kClear);
        send(list, Blend::Over);
    };
    // For Inside, the masks are first joined on a sheet of their own: applied one by one, each
    // would cut away what only another covers. For Outside, they can erase from the layer one
    // after another.
    if (masking.mask == Mask::Inside) {
        drawAfresh(cover_, masks_);
        drawAfresh(layer_, masked_);
        drawBlock(cover_.texture.get(), Blend::Keep, area, whole);
    } else {
        drawAfresh(layer_, masked_);
        send(masks_, Blend::Erase);
    }
    surface_->setTarget(target_);
    drawBlock(layer_.texture.get(), Blend::Over, area, whole);
}

// Draws `area`, with the texture stretched over `whole`.
void Renderer::drawBlock(Texture* texture, Blend blend, const Rect& area, const Rect& whole, Rgba tint) {
    // `whole` is taken to start at (0, 0): an area from 100 to 300 in a whole of 400 samples the
    // texture from 0.25 to 0.75. The clip is reset, since earlier draws may have left one, and the
    // call is counted here because it bypasses the lists.
    if (area.isEmpty()) return;
    surface_->setClip({});
    surface_->draw(texture, blend,
                   trianglesOver(area, {area.min / whole.max, area.max / whole.max}, tint, tint));
    ++drawCalls_;
}

}  // namespace tt
