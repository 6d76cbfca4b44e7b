/*
 * Walks the object tree and gathers the drawings and masks, each with the view, matrix, clip and
 * alpha that hold at its object. These settings go down by value, so what one object changes
 * reaches its children but not its siblings. walk() stores the rectangles and the canvas view
 * first, because visit() reads them, and sorts the drawings at the end. The lists hold plain
 * pointers to components, so they are good only while those live.
 */
#include "engine/render/survey.h"

#include <algorithm>
#include <tuple>

#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/veil.h"

namespace tt {
namespace {

// A shaken camera shakes the picture, but not where fingers land.
View drawnWorldView() {
    View view = worldView();
    if (const Camera* camera = findCamera()) view.centre += Vec2(camera->object().sway.position);
    return view;
}

}  // namespace

void Survey::walk(const Object& top, const Rect& stage, const Rect& above, const Rect& screen, float detail) {
    stage_ = stage;
    above_ = above;
    screen_ = screen;
    items.clear();
    masks.clear();
    const Matrix toTarget = placement(Vec3(stage.min, 0), Vec3(0), Vec3(stage.size() / kStageSize, 1));
    canvasView_ = toTarget * kCanvasView.toStage();

    const Item inWorld{
        .setting = {.view = toTarget * drawnWorldView().toStage(), .clip = stage, .detail = detail}};
    for (const auto& object : top.ownedChildren()) visit(*object, inWorld, Matrix(1));
    // An absent canvas order sorts below any number, which puts the world behind the canvases.
    // Being stable, the sort leaves equals in tree order, a parent before its children.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.canvasOrder, a.order) < std::tie(b.canvasOrder, b.order);
    });
}

// `item` and `world` arrive as the parent's, and are handed on to the children as this object's.
void Survey::visit(const Object& object, Item item, Matrix world) {
    if (!object.isShown()) return;
    Painter::Setting& setting = item.setting;
    world *= object.drawnMatrix();
    item.order += object.order;

    std::optional<Rect> childClip;
    bool hidesChildren = false;
    // This pass comes before the one that gathers, so that a veil or canvas counts even when it is
    // listed after the drawing it affects.
    for (const auto& component : object.components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // A disabled canvas drops its object and all under it, whereas a disabled veil merely
            // has no effect.
            if (!component->isEnabled()) return;
            // The order is the sum down the tree: 2 on the parent and 3 here make 5. A canvas
            // inside another replaces the outer one's value.
            item.canvasOrder = item.order;
            setting.view = canvasView_;
            if (canvas->aboveStage) setting.clip = above_;
        } else if (const auto* veil = dynamic_cast<const Veil*>(component.get());
                   veil && component->isEnabled()) {
            setting.alpha *= veil->veilAlpha();
            hidesChildren |= veil->hidesChildren();
            if (const auto clip = veil->veilClip()) childClip = clip;
        }
    }
    if (setting.alpha <= 0) return;
    setting.matrix = setting.view * world;
    const bool isBackdrop = !item.canvasOrder && item.order <= 0;
    const bool isClipped = setting.clip.size() != stage_.size();
    setting.screen = isBackdrop || isClipped || screen_.size() == stage_.size() ? Rect() : screen_;

    for (const auto& component : object.components()) {
        if (!component->isEnabled()) continue;
        if ((item.drawing = dynamic_cast<const Drawing*>(component.get()))) {
            items.push_back(item);
        } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get())) {
            masks.push_back({mask, setting});
        }
    }

    // The clip is narrowed only after the object's own components were gathered, so it cuts the
    // children and not the object itself.
    if (childClip) setting.clip = setting.clip.within(transformed(setting.matrix, *childClip));
    if (hidesChildren || setting.clip.isEmpty()) return;
    for (const auto& child : object.ownedChildren()) visit(*child, item, world);
}

}  // namespace tt
