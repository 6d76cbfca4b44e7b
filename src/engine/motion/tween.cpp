/*
 * Runs motions of objects, and of plain values, over game time. The public functions pack their
 * arguments into a tween through launch, and Tweens::add settles conflicts with those already on
 * the object. Tweens::step then advances them, and each sets the object's transform, calls onValue
 * or adds to the object's sway. A tween that ends is only marked, and leaves the list at the start
 * of a later step, so callbacks may start and stop tweens while the list is walked.
 */
#include "engine/motion/tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/dice.h"
#include "engine/scene/world.h"

namespace tt::tween {

enum class Kind { Move, Scale, Rotate, Punch, Shake, Value };
enum class Way { To, From, By };

struct Tween {
    // What the conflict rule compares.
    struct Parameters {
        Kind kind;
        Vec3 target;
        float time;
        Way way = Way::To;
        // The part of the sway that a punch or shake adds to; null for the other kinds.
        Vec3 Object::Sway::*swayed = nullptr;
        Ease ease = Ease::Linear;
        Space space = Space::Local;
        Loop loop = Loop::None;
        float delay = 0;

        // Covers the fields above but not the callbacks, so a new tween dropped as a twin takes
        // its onComplete with it.
        bool operator==(const Parameters&) const = default;
    };

    Ref<Object> object;
    Parameters is;
    std::function<void()> onComplete = {};
    std::function<void(float)> onValue = {};

    Vec3 from{0}, to{0};
    Vec3 sway{0};  // its share of the object's sway
    double elapsed = 0;
    bool begun = false, paused = false, over = false;

    Vec3 current() const;
    void set(Vec3 value);
    void setSway(Vec3 next);
    void begin();
    void show(float t);
    void step();
    void end();
};

namespace {

// Swings both ways a few times and dies away.
float punch(float t) {
    constexpr float kSwings = 3;
    // Zero at both ends, so the object does not jump. The first swing, at t = 1/12, reaches 0.71 *
    // 0.92, about 0.65 of the amount.
    return std::sin(t * kSwings * 2 * std::numbers::pi_v<float>) * std::exp2(-6 * t) * (1 - t);
}

bool isSameKind(const Tween::Parameters& a, const Tween::Parameters& b) {
    return a.kind == b.kind && a.way == b.way && a.swayed == b.swayed;
}

void launch(Ref<Object> object, Tween::Parameters is, Options options,
            std::function<void(float)> onValue = {}, Vec3 from = Vec3(0)) {
    const bool steady = is.kind != Kind::Scale && is.kind != Kind::Rotate;
    is.ease = options.ease.value_or(steady ? Ease::Linear : Ease::OutExpo);
    is.space = options.space.value_or(is.kind == Kind::Rotate ? Space::World : Space::Local);
    is.loop = options.loop;
    is.delay = options.delay;
    tweens().add({*object, is, std::move(options.onComplete), std::move(onValue), from});
}

}  // namespace

Vec3 Tween::current() const {
    const bool local = is.space == Space::Local;
    switch (is.kind) {
        case Kind::Move: return local ? object->localPosition() : object->position();
        case Kind::Rotate: return local ? object->localRotation() : object->rotation();
        case Kind::Scale: return object->localScale();
        // A value tween has nothing to read, so it keeps the from given at launch.
        default: return from;
    }
}

void Tween::set(Vec3 value) {
    const bool local = is.space == Space::Local;
    switch (is.kind) {
        case Kind::Move: return local ? object->setLocalPosition(value) : object->setPosition(value);
        case Kind::Rotate: return local ? object->setLocalRotation(value) : object->setRotation(value);
        case Kind::Scale: return object->setLocalScale(value);
        default: return onValue(value.x);
    }
}

void Tween::setSway(Vec3 next) {
    // Adds only the change, so several tweens can sway the same part and each can take back its
    // own share: going from 2 to 5 adds 3.
    object->sway.*is.swayed += next - sway;
    sway = next;
}

void Tween::begin() {
    begun = true;
    from = current();
    to = is.target;
    if (is.way == Way::From) std::swap(from, to);
    // The target is in turns, so 0.25 means 90 degrees. It is not cut to the short way round, so 2
    // turns stay 720 degrees.
    if (is.way == Way::By) to = from + is.target * 360.0f;
    if (is.kind == Kind::Rotate && is.way == Way::To) {
        // Going from 350 to 10 degrees aims for 370, which is 20 degrees on, instead of 340
        // degrees back.
        for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + signedAngle(to[axis] - from[axis]);
    }
}

void Tween::show(float t) {
    if (is.kind == Kind::Punch) return setSway(to * punch(t));
    if (is.kind == Kind::Shake) {
        // Drawn afresh at each step, within bounds that shrink evenly to nothing at t = 1.
        const Vec3 jitter{dice().real(-1, 1), dice().real(-1, 1), dice().real(-1, 1)};
        return setSway(to * jitter * (1 - t));
    }
    set(t >= 1 ? to : from + (to - from) * eased(is.ease, t));
}

void Tween::step() {
    elapsed += gameClock().delta();
    const double running = elapsed - is.delay;
    if (running <= 0) return;
    // Waits for the delay to pass, so the motion starts from wherever the object is by then. A
    // From tween has already begun in add; beginning again would take its start for its
    // destination.
    if (!begun) begin();

    // The slack lets a whole number of frames finish a time that a float only comes close to.
    const double passes = is.time > 0 ? running / is.time : 1;
    // A looping tween does not finish here: it goes on until it is stopped, replaced or fails, and
    // its onComplete is not called.
    if (is.loop == Loop::None && passes >= 1 - 1e-5) {
        show(1);
        // Comes before the callback, so that onComplete can start the same tween again without add
        // taking this one for a running twin.
        end();
        if (onComplete) onComplete();
        return;
    }
    const auto t = static_cast<float>(passes - std::floor(passes));
    // Odd passes run back: from 0 to 10, linear, 1.25 passes give 10 - 10 * 0.25 = 7.5. The way
    // back is eased from its own start, not mirrored. Punches and shakes simply repeat.
    const bool returning = is.loop == Loop::PingPong && std::fmod(passes, 2) >= 1;
    if (!returning || is.swayed) return show(t);
    set(to + (from - to) * eased(is.ease, t));
}

void Tween::end() {
    over = true;
    // Takes this tween's share out of the sway, unless the object is gone. A transform stays where
    // the tween left it.
    if (is.swayed && object) setSway(Vec3(0));
}

// Defined here because the list's members need the complete Tween, which the header only declares.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::add(Tween tween) {
    for (Tween& other : running_) {
        if (other.over || other.object != tween.object) continue;
        if (tween.is.kind == Kind::Value || other.is.kind == Kind::Value) break;
        if (!isSameKind(other.is, tween.is)) continue;
        // A paused twin would never get anywhere, so it gives way too.
        if (other.is == tween.is && !other.paused) return;
        other.end();
    }
    running_.push_back(std::move(tween));
    // Puts the object at its start at once, or it would be seen at its destination until the first
    // step, and through any delay.
    if (Tween& added = running_.back(); added.is.way == Way::From) {
        added.begin();
        added.set(added.from);
    }
}

void Tweens::forEachOn(const Object& object, const std::function<void(Tween&)>& visit) {
    for (Tween& tween : running_) {
        if (!tween.over && tween.object.orNull() == &object) visit(tween);
    }
}

void Tweens::step() {
    // Comes before the check of the clock, so ended tweens and those of lost objects are dropped
    // even while game time stands still.
    running_.remove_if([](const Tween& tween) { return tween.over || !tween.object; });
    if (gameClock().delta() == 0) return;
    // A tween added by a callback joins the back of the list, so this same walk still reaches it.
    for (Tween& tween : running_) {
        if (tween.over || tween.paused || !tween.object->isActive()) continue;
        try {
            tween.step();
        } catch (const SceneError& error) {
            // A scene error ends this tween alone, and the rest go on.
            tween.end();
            world().report(tween.object->path() + ", tween: " + error.what());
        }
    }
}

void moveTo(Ref<Object> object, Vec3 position, float time, Options options) {
    launch(object, {Kind::Move, position, time}, std::move(options));
}

void moveFrom(Ref<Object> object, Vec3 position, float time, Options options) {
    launch(object, {Kind::Move, position, time, Way::From}, std::move(options));
}

void scaleTo(Ref<Object> object, Vec3 scale, float time, Options options) {
    launch(object, {Kind::Scale, scale, time}, std::move(options));
}

void rotateTo(Ref<Object> object, Vec3 degrees, float time, Options options) {
    launch(object, {Kind::Rotate, degrees, time}, std::move(options));
}

void rotateBy(Ref<Object> object, Vec3 turns, float time, Options options) {
    launch(object, {Kind::Rotate, turns, time, Way::By}, std::move(options));
}

void punchPosition(Ref<Object> object, Vec3 amount, float time, Options options) {
    launch(object, {Kind::Punch, amount, time, Way::To, &Object::Sway::position}, std::move(options));
}

void punchRotation(Ref<Object> object, Vec3 degrees, float time, Options options) {
    launch(object, {Kind::Punch, degrees, time, Way::To, &Object::Sway::rotation}, std::move(options));
}

void punchScale(Ref<Object> object, Vec3 amount, float time, Options options) {
    launch(object, {Kind::Punch, amount, time, Way::To, &Object::Sway::scale}, std::move(options));
}

void shakePosition(Ref<Object> object, Vec3 amount, float time, Options options) {
    launch(object, {Kind::Shake, amount, time, Way::To, &Object::Sway::position}, std::move(options));
}

void shakeRotation(Ref<Object> object, Vec3 degrees, float time, Options options) {
    launch(object, {Kind::Shake, degrees, time, Way::To, &Object::Sway::rotation}, std::move(options));
}

void value(Ref<Object> object, float from, float to, float time, std::function<void(float)> onValue,
           Options options) {
    // Vec3 spreads each number over three axes, but onValue is given only x.
    launch(object, {Kind::Value, Vec3(to), time}, std::move(options), std::move(onValue), Vec3(from));
}

void stop(Ref<Object> object) {
    // Ends the tweens without calling their onComplete.
    tweens().forEachOn(*object, [](Tween& tween) { tween.end(); });
}

void pause(Ref<Object> object) {
    tweens().forEachOn(*object, [](Tween& tween) { tween.paused = true; });
}

void resume(Ref<Object> object) {
    tweens().forEachOn(*object, [](Tween& tween) { tween.paused = false; });
}

bool isTweening(Ref<Object> object) {
    bool found = false;
    // A tween still waiting out its delay counts, a paused one does not.
    tweens().forEachOn(*object, [&](Tween& tween) { found = found || !tween.paused; });
    return found;
}

void read(const Field& field, Loop& out) {
    out =
        field.choice<Loop>({{"none", Loop::None}, {"restart", Loop::Restart}, {"pingPong", Loop::PingPong}});
}

}  // namespace tt::tween
