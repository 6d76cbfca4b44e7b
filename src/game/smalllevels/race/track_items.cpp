/*
 * Reacts to what touches the triggers along the track: pick-ups, the truck's roof and the finish.
 * Each handler first checks the other object's tag, then passes the news on to the GameManager, a
 * sound or a menu. Pick-ups rely on StartPoint::Instance, so that object must have started before
 * one is touched.
 */
#include "game/smalllevels/race/track_items.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/smalllevels/race/game_manager.h"
#include "game/smalllevels/race/race_car.h"
#include "game/smalllevels/race/start_point.h"

namespace tt {
namespace {

constexpr int kFullTank = 100;
constexpr std::string_view kGroundTag = "Ground";

}  // namespace

void read(const Field& field, ScoreType& out) {
    out = field.choice<ScoreType>({{"Coin", ScoreType::Coin}, {"Fuel", ScoreType::Fuel}});
}

void ScoreItem::describe(Schema& schema) {
    FIELDS(Score, Up__Vector3, speed, FadeSpeed, type);
}

void ScoreItem::onTriggerEnter(Ref<Object> other) {
    if (other->tag() != "CoinTrigger") return;
    GameManager& rules = *world().first<GameManager>();
    if (type == ScoreType::Coin) {
        StartPoint::Instance->CoinsSound->play();
        rules.AddCoin(Score);
    } else {
        StartPoint::Instance->FuilSound->play();
        // Score counts for coins alone; a can gives the full 100 whatever its Score.
        rules.AddFuel(kFullTank);
    }
    Fade = true;
}

void ScoreItem::onFrame() {
    if (!Fade) return;
    object().translate(Up__Vector3 * gameClock().delta() * speed);
    SpriteRenderer& sprite = object().get<SpriteRenderer>();
    // Alpha is tested before it is lowered, so the item goes on the frame after it reaches 0. At
    // the default 2.3 a second, a solid one takes about 0.43 seconds to fade.
    if (sprite.alpha() <= 0) return object().destroy();
    sprite.setAlpha(std::max(sprite.alpha() - FadeSpeed * gameClock().delta(), 0.0f));
}

void DeadTrigger::onStart() {
    manager = world().first<GameManager>();
}

void DeadTrigger::onTriggerEnter(Ref<Object> other) {
    if (!manager || other->tag() != kGroundTag) return;
    // Set before the call, so that StartDead already finds it true. Leaving the ground clears it
    // again.
    manager->isDead = true;
    manager->StartDead();
}

void DeadTrigger::onTriggerExit(Ref<Object> other) {
    if (manager && other->tag() == kGroundTag) manager->isDead = false;
}

void FinishTrigger::describe(Schema& schema) {
    FIELDS(finishMenu);
}

void FinishTrigger::onTriggerEnter(Ref<Object> other) {
    if (other->tag() == kPlayerTag) finishMenu->show();
}

}  // namespace tt
