/*
 * Turns dice rolls, or the advice of the on-screen hint, into touch, back and focus events for a
 * running game. One call of misbehave makes one roll and carries out one act, while followHint
 * plays the current advice with finger 0. Touches go through touch, which notes each finger's last
 * point; slide and lift start from that note, so a finger must be down before it can slide.
 */
#include "monkey/monkey.h"

#include "engine/input/input.h"

namespace tt {
namespace {

using Kind = InputEvent::Kind;

constexpr int kLongestHold = 240;  // frames

std::optional<Hint::Advice> adviceNow() {
    const Ref<Hint> hint = world().first<Hint>();
    if (!hint || !hint->advice()) return std::nullopt;
    return hint->advice()->target ? hint->advice() : std::nullopt;
}

}  // namespace

void Monkey::misbehave() {
    const int finger = dice_.whole(0, kFingers);
    lift(finger);

    // Rolls run from 0 to 99: 25 follow the hand, 2 go back, 2 lose and regain focus. Of the rest,
    // 16 jab, 20 hold, 25 drag, and the last 10 just press.
    const int roll = dice_.whole(0, 100);
    if (roll < 25) {
        liftAllFingers();
        game_.wait(1.3f);  // until the hand comes
        return followHint();
    }
    if (roll < 27) return game_.send({Kind::Back});
    if (roll < 29) {
        game_.send({Kind::FocusLost});
        return game_.send({Kind::FocusGained});
    }

    const auto place = somePlace();
    // Frames must pass even when there is nothing to press, since callers loop on the frame count.
    if (!place) return game_.step(5);
    touch(Kind::FingerDown, finger, *place);
    if (roll < 45) {
        // The finger is already down, so each jab lifts it first and leaves it down again. A gap
        // of 0 puts both events in the same frame.
        for (int jabs = dice_.whole(1, 5); jabs > 0; --jabs) {
            lift(finger);
            game_.step(dice_.whole(0, 12));
            touch(Kind::FingerDown, finger, *place);
        }
    } else if (roll < 65) {
        game_.step(dice_.whole(1, kLongestHold));
    } else if (roll < 90) {
        for (int legs = dice_.whole(1, 4); legs > 0; --legs) slide(finger, anywhere(), dice_.whole(1, 30));
    }
    if (dice_.whole(0, 4) > 0) lift(finger);  // or else it stays down, while the others go on
}

void Monkey::followHint() {
    const auto advice = adviceNow();
    if (!advice) return game_.step(10);

    touch(Kind::FingerDown, 0, advice->from());
    switch (advice->gesture) {
        case Gesture::Tap: break;
        case Gesture::Hold:
            // Stepping the game can remove or switch off the target, so it is looked at again
            // before every frame.
            for (int i = 0; i < kLongestHold && advice->target && advice->target->isActive(); ++i)
                game_.step();
            break;
        case Gesture::Drag:
            if (advice->target) slide(0, advice->to(), 20);
            game_.step(5);
            break;
        case Gesture::Rub: scrub(*advice); break;
    }
    lift(0);
}

void Monkey::scrub(const Hint::Advice& advice) {
    const Ref<Object> over = advice.destination ? advice.destination : advice.target;
    if (!over || !advice.target) return;
    const Vec2 middle = advice.to();
    // With nothing in sight the area shrinks to a point, and the minimum of 100 below still gives
    // the strokes some width. An area 40 wide is likewise rubbed up to 50 to either side.
    const Rect area = Place(*over).areaInSight().value_or(Rect{middle, middle});
    slide(0, middle, 15);
    for (int stroke = 0; stroke < 20; ++stroke) {
        const Vec2 share{dice_.real(-0.5f, 0.5f), dice_.real(-0.5f, 0.5f)};
        slide(0, middle + share * glm::max(area.size(), Vec2(100)), 10);
    }
}

std::optional<Vec2> Monkey::somePlace() {
    Vec2 place = anywhere();
    // Four times in five it aims at a real target, otherwise at a random point.
    if (const auto targets = input().targets(); !targets.empty() && dice_.whole(0, 5) > 0) {
        const int chosen = dice_.whole(0, static_cast<int>(targets.size()));
        place = *input().pressPoint(*targets[static_cast<std::size_t>(chosen)].object);
    }
    // Asks what lies under the final point, because a random one can hit an exit as well.
    const Ref<Object> target = input().targetAt(place);
    const bool leaves = target && (target->name() == "Home" || target->path() == "Canvas/Race");
    if (leaves && !(leavesLevels && dice_.whole(0, 10) == 0)) return std::nullopt;
    return place;
}

Vec2 Monkey::anywhere() {
    return {dice_.real(-20, kStageWidth + 20), dice_.real(-20, kStageHeight + 20)};
}

void Monkey::touch(Kind kind, int finger, Vec2 point) {
    fingers_[finger] = point;
    game_.send({kind, finger, point.x, point.y});
}

void Monkey::slide(int finger, Vec2 to, int frames) {
    // Read once before the loop, because touch overwrites it with every move.
    const Vec2 from = *fingers_[finger];
    for (int i = 1; i <= frames; ++i)
        touch(Kind::FingerMove, finger, blend(from, to, float(i) / float(frames)));
}

void Monkey::lift(int finger) {
    // touch stores the point again, so the reset has to come after it. A finger that is not down
    // sends nothing.
    if (fingers_[finger]) touch(Kind::FingerUp, finger, *fingers_[finger]);
    fingers_[finger].reset();
}

void Monkey::liftAllFingers() {
    for (int finger = 0; finger < kFingers; ++finger) lift(finger);
}

}  // namespace tt
