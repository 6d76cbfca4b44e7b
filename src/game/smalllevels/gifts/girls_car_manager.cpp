/*
 * Plays the gift scene from the vehicle's arrival to the next scene. onStart brings the vehicle in
 * and ShowBox drops the box; ClickOnBox opens the popup and starts the coin dance. BaskitTouch
 * sends each caught item through HideItem1, which counts it, and the sixth starts finale. That
 * routine stops the dance, puts the vehicle in the garage, zooms the camera and loads the second
 * part. CoinsCounter links the catches to both the dance and the finale.
 */
#include "game/smalllevels/gifts/girls_car_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/dice.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/common/tween_behaviours.h"

namespace tt {
namespace {

constexpr const char* kCarIn = "CarIn";
constexpr const char* kCoinDance = "AnimateCoins";
constexpr float kCoinDip = 15;
constexpr int kFullBasket = 6;
constexpr float kZoomSeconds = 3;

constexpr std::pair<const char*, const char*> kSecondParts[] = {
    {"Dump1", "Dump2"}, {"Builder1", "Builder2"}, {"Oil1", "Oil2"}, {"Fire1", "Fire2"}, {"Cem1", "Cem2"}};

// In Dump1 this gives Dump2. A scene that is not among the first names gets TruckAssembling.
const char* secondPart() {
    for (const auto& [first, second] : kSecondParts) {
        if (inScene(first)) return second;
    }
    return "TruckAssembling";
}

// The reference is tested before its tag is read, so empty entries in Coins count as not dancing.
bool dances(Ref<Object> coin) {
    return coin && coin->tag() == "coin";
}

void bounceBy(Ref<Object> coin, float y) {
    tween::moveTo(coin, coin->localPosition() + Vec3(0, y, 0), 0.5f, {.ease = Ease::OutBounce});
}

}  // namespace

void GirlsCarManager::describe(Schema& schema) {
    FIELDS(GirlsCarAnimator, BoxPos, Box, PingPongHand, ZoomPopUp, Coins, coinsSound, BoxParticles);
    FIELDS(Shutter, FullScreenEffect, part1Items, part2Items, Canvas, CarMask, donesond, carSound);
    HANDLERS(ClickOnBox, Home, Next);
}

void GirlsCarManager::onStart() {
    Instance = this;
    GirlsCarAnimator->setBool(kCarIn, true);
    start(ShowBox());
    gameClock().scale = 1;
}

Routine GirlsCarManager::ShowBox() {
    // The wait gives the vehicle time to drive up before the box lands beside it.
    co_await seconds(3);
    PingPongHand->setLocalPosition({BoxPos->position().x, -1.572f, 0});
    PingPongHand->show();
    tween::scaleTo(Box, Vec3(0.48f), 1, {.ease = Ease::OutBounce});
    tween::moveTo(Box, BoxPos->localPosition(), 0.5f, {.ease = Ease::OutBounce});
}

void GirlsCarManager::ClickOnBox() {
    PingPongHand->hide();
    Box->hide();
    ZoomPopUp->show();
    // The routine is started under a name so that finale can stop it by that name.
    start(AnimateCoins(), kCoinDance);
}

Routine GirlsCarManager::AnimateCoins() {
    if (isDone) co_return;
    while (anyCoinDances()) {
        if (CoinsCounter >= kFullBasket - 1) {
            // This flag only keeps a later call from starting a new dance. The running loop goes
            // on until no coin dances or finale stops it.
            isDone = true;
            co_await nextFrame();
        }
        tempInt = dice().whole(0, Coins.size());
        const Ref<Object> coin = Coins[tempInt];
        // Another coin is drawn at once, without a wait. The loop condition has just found at
        // least one dancing coin, so the draws can succeed.
        if (!dances(coin)) continue;

        bounceBy(coin, -kCoinDip);
        // The dip takes 0.5 seconds, so it is over before the coin is sent back. The return adds
        // 15 to the current position, and starting it earlier would leave the coin too high.
        co_await seconds(0.6f);
        // The coin may have gone during the wait, so it is tested again.
        if (coin) bounceBy(coin, kCoinDip);
        co_await seconds(1.5f);
    }
}

bool GirlsCarManager::anyCoinDances() const {
    return std::any_of(Coins.begin(), Coins.end(), dances);
}

void GirlsCarManager::Home() {
    world().load("MainPage");
}

void GirlsCarManager::Next(const std::string& LevelName) {
    world().load(LevelName);
}

void GirlsCarManager::BaskitTouch(Ref<Object> item, Ref<Object> collision) {
    PingPongHand->hide();
    coinsSound->play();
    item->setParent(collision);
    item->setSiblingIndex(0);
    tween::moveTo(item, collision->position() + Vec3(0, 2, 0), 0.5f);
    // The item makes two full turns and a further 120 degrees.
    tween::rotateTo(item, {0, 0, 840}, 0.5f, {.ease = Ease::Linear, .space = Space::Local});
    start(HideItem1(collision, item));
}

Routine GirlsCarManager::HideItem1(Ref<Object> temp, Ref<Object> item) {
    // The guard keeps a missing animation or particle system from stopping the routine before the
    // catch is counted.
    guarded([&] {
        temp->get<Animation>().play();
        BoxParticles->play();
    });
    // The flight into the basket lasts 0.5 seconds, so it ends before the toss below begins.
    co_await seconds(0.7f);
    const Vec3 toss{dice().real(6, -80), dice().real(0.7f, -0.7f), 0};
    tween::moveTo(item, temp->position() + toss, 0.5f);
    // Testing for equality starts the finale once, at the sixth catch, and not again for later
    // ones.
    if (++CoinsCounter == kFullBasket) start(finale());
}

// Each step is guarded by itself, so that the child reaches the second part whatever the scene lacks.
Routine GirlsCarManager::finale() {
    guarded([&] {
        donesond->play();
        stopRoutines(kCoinDance);
        PingPongHand->hide();
    });
    // The waits from here on add up to 11.8 seconds before the load. They stand outside the
    // guards, so a failed step does not change the timing.
    co_await seconds(0.7f);
    guarded([&] { tween::scaleTo(ZoomPopUp->child(0), Vec3(0), 1, {.ease = Ease::OutBounce}); });

    co_await seconds(1.1f);
    guarded([&] {
        carSound->play();
        Shutter->get<MoveHelperGen>().enable();
        ZoomPopUp->hide();
        PingPongHand->hide();
    });
    co_await seconds(2);
    guarded([&] { driveIn(); });
    co_await seconds(1);
    guarded([&] { FullScreenEffect->play(); });
    co_await seconds(1);
    guarded([&] { clearDoorway(); });

    co_await seconds(3);
    guarded([&] {
        const Ref<Object> inTheWay = part1Items[4]->child(2);
        tween::moveTo(inTheWay, inTheWay->localPosition() - Vec3(60, 0, 0), 2);
        exampleInt = mainCamera().size;
        // The member named Canvas hides the type of that name here, hence the tt prefix.
        Canvas->get<tt::Canvas>().inWorld = true;
        tween::value(object(), exampleInt, 0.1f, kZoomSeconds,
                     [this](float size) { tweenOnUpdateCallBack1(size); });
    });
    // The wait equals the length of the zoom, so the load comes as the camera size reaches 0.1.
    co_await seconds(kZoomSeconds);
    world().load(secondPart());
}

void GirlsCarManager::driveIn() {
    if (inScene("GirlsCar", "Dump1")) GirlsCarAnimator->setBool(kCarIn, false);
    if (!inScene("Builder1", "Oil1", "Fire1", "Cem1")) return;

    Object& car = GirlsCarAnimator->object();
    // The animator is switched off so that it does not compete with the tweens for the vehicle's
    // place and size.
    GirlsCarAnimator->disable();
    tween::scaleTo(car, Vec3(0.123f), 1, {.ease = Ease::Linear});
    tween::moveTo(car, {0.8f, -1.45f, 0}, 1);
    start(GoIn());
}

Routine GirlsCarManager::GoIn() {
    // The vehicle's move takes one second, so it has stopped before the doorway clears and it goes
    // in.
    co_await seconds(1.4f);
    clearDoorway();
    tween::moveTo(GirlsCarAnimator->object(), {5, -0.6f, 0}, 1);
}

// Where GoIn runs, finale calls this a second time about 0.6 seconds later; repeating it changes
// nothing.
void GirlsCarManager::clearDoorway() {
    Shutter->parent()->hide();
    CarMask->show();
}

void GirlsCarManager::tweenOnUpdateCallBack1(float newValue) {
    mainCamera().size = newValue;
}

}  // namespace tt
