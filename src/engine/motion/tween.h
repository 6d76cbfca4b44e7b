#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

// Motions that run by themselves in scaled time, and rest while their object is hidden.
//
// A new tween replaces a running one of its kind on the same object, unless all their parameters are the
// same: then the new one is dropped. The kinds are move, move-from, scale, rotate, rotate-by, and a punch
// or shake of each of position, rotation and scale, so that a bump of a truck's angle leaves its idle bob
// going. Value tweens neither replace nor are replaced, and the search for a rival ends at the first of them.
namespace tt::tween {

enum class Loop { None, Restart, PingPong };  // in a scene: "none", "restart", "pingPong"
enum class Space { Local, World };

void read(const Field& field, Loop& out);

// Written with names, in this order: {.ease = Ease::OutBounce, .space = Space::World}.
struct Options {
    std::optional<Ease> ease = {};    // moves and values are linear; scales and turns ease out fast
    std::optional<Space> space = {};  // moves are local; turns go by world angles
    Loop loop = Loop::None;
    float delay = 0;
    std::function<void()> onComplete = {};
};

void moveTo(Ref<Object> object, Vec3 position, float time, Options options = {});
void moveFrom(Ref<Object> object, Vec3 position, float time, Options options = {});
void scaleTo(Ref<Object> object, Vec3 scale, float time, Options options = {});
void rotateTo(Ref<Object> object, Vec3 degrees, float time, Options options = {});  // the short way round
void rotateBy(Ref<Object> object, Vec3 turns, float time, Options options = {});

// These die away and leave the object as it was. They move its picture only.
void punchPosition(Ref<Object> object, Vec3 amount, float time, Options options = {});
void punchRotation(Ref<Object> object, Vec3 degrees, float time, Options options = {});
void punchScale(Ref<Object> object, Vec3 amount, float time, Options options = {});
void shakePosition(Ref<Object> object, Vec3 amount, float time, Options options = {});
void shakeRotation(Ref<Object> object, Vec3 degrees, float time, Options options = {});

void value(Ref<Object> object, float from, float to, float time, std::function<void(float)> onValue,
           Options options = {});

// Each acts on all the tweens of the object.
void stop(Ref<Object> object);
void pause(Ref<Object> object);
void resume(Ref<Object> object);
bool isTweening(Ref<Object> object);

struct Tween;

// Holds the running tweens for the engine.
class Tweens {
public:
    Tweens();
    ~Tweens();
    void add(Tween tween);
    void forEachOn(const Object& object, const std::function<void(Tween&)>& visit);
    void step();

private:
    std::list<Tween> running_;  // a list, since a callback may start more
};

Tweens& tweens();

}  // namespace tt::tween

namespace tt {
using tween::Loop;
using tween::Space;
}  // namespace tt
