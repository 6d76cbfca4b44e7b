/*
 * Turns contact between a tool and a layer into progress, a little alpha at a time, and starts the
 * next task when the layer is done. The trowel's work ends in finishPlastering, which brings the
 * brush, or in "Level8" a cement bag. The brush then leads to the water tool, the garbage truck or
 * the level-up panel, depending on the scene. A finished wall or painted layer has its collider
 * switched off, so that its handler stops firing.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

// Going from alpha 0 to 0.9 takes about 750 steps of contact.
constexpr float kRubStep = 0.0012f;  // of alpha, a physics step
constexpr float kRubbedIn = 0.9f;
constexpr int kStirMark = 4;                       // child of Bowl
constexpr int kMixerTruck = 1, kGarbageTruck = 6;  // WorkingTrucks
constexpr Vec2 kBrushRest{12.75f, -1.37f};

float addAlpha(Ref<Object> layer, float amount) {
    return layer->get<SpriteRenderer>().color.a += amount;
}

// Whether that was enough.
bool rubIn(Ref<Object> layer) {
    sounds::playIfSilent(&sounds::RubSound);
    return addAlpha(layer, kRubStep) >= kRubbedIn;
}

void dismissTool(Ref<Object> tool) {
    lockItem(tool);
    tween::moveTo(tool, {3, -20, 0}, 1);
}

}  // namespace

void Manager::bringRubTool(Ref<Object> tool, Ref<Object> layer, Vec2 to) {
    tool->show();
    layer->show();
    tween::moveTo(tool, {to, 0}, 1);
}

void Manager::kandiCollider(Ref<Object>, Ref<Object> collision) {
    const bool done = rubIn(collision);
    if (inScene("Level8")) {
        for (int i : {0, 1}) addAlpha(collision->child(i), kRubStep);
    }
    if (done) finishPlastering(collision);
}

void Manager::kandiCollider3(Ref<Object> obj, Ref<Object> collision) {
    // issix marks the stirring phase; after it the same handler does plain wall rubbing.
    if (!issix) return kandiCollider(obj, collision);

    // The heaps lose what the mix gains: a heap that starts at alpha 1 is down to about 0.1 when
    // the mix has risen from 0 to 0.9.
    for (int heap : {1, 2, 3}) addAlpha(Bowl->child(heap), -kRubStep);
    if (!rubIn(collision)) return;
    issix = false;
    bringRubTool(Kandi, KandiLayer, {-1.76f, -1.12f});
    Kandi2->hide();
    Bowl->child(kStirMark)->hide();
}

void Manager::finishPlastering(Ref<Object> layer) {
    layer->get<BoxCollider>().disable();
    counter = 0;
    FullScreenEffect->object().setPosition({7.69f, -1.4f, 0});
    celebrate();
    dismissTool(Kandi);

    if (!inScene("Level8")) {
        bringRubTool(paint, paintLayer, kBrushRest);
        return start(waitttt());
    }
    isThird = true;
    Bowl->hide();
    bringBag(CementBag, {-2.38f, -2.97f});
    isFollow = false;
    WorkingTrucks[kMixerTruck]->show();
    moveCamera({-2.54f, 0}, 2);
    zoomTo(2.1f, 1);
    start(kandiwAitt());
}

Routine Manager::kandiwAitt() {
    // Lets the 2 s camera move begun in finishPlastering end before the wall slides.
    co_await seconds(2);
    tween::moveTo(KandiLayer, {3.68f, -1.23f, 0}, 2);
    for (Ref<Object> shadow : Shadows) shadow->hide();
}

// A brush that was grabbed on its way in goes back to where it should wait.
Routine Manager::waitttt() {
    co_await seconds(2);
    tween::stop(paint);
    bringRubTool(paint, paintLayer, kBrushRest);
}

void Manager::kandiCollider2(Ref<Object>, Ref<Object> collision) {
    if (!(inScene("Level9") ? rubAway() : rubIn(collision))) return;
    collision->get<BoxCollider>().disable();
    counter = 0;
    celebrateAt(CurrentTruck);
    // Returns before dismissTool, so in this scene the brush is not sent away.
    if (inScene("Level9")) return LevelUp->show();

    if (inScene("Level8")) {
        GarbageWorking();
    } else {
        bringRubTool(WaterTool, WaterToolLayer, {13.08f, 0});
    }
    dismissTool(paint);
}

bool Manager::rubAway() {
    sounds::playIfSilent(&sounds::RubSound);
    bricksIndication->hide();
    // The bar serves as the count: coats show 1 minus its value, so from an empty bar the end
    // comes near 0.9, after about 450 steps. A bar left part full would shorten the job.
    StatusSlider->setValue(StatusSlider->value() + 0.002f);
    for (Ref<Object> coat : paintLayer->children())
        coat->get<SpriteRenderer>().setAlpha(1 - StatusSlider->value());
    return paintLayer->child(0)->get<SpriteRenderer>().alpha() <= 0.1f;
}

void Manager::GarbageWorking() {
    WorkingTrucks[kGarbageTruck]->show();
    Garbage->show();
}

}  // namespace tt
