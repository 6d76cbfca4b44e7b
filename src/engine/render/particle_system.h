#pragma once

#include <vector>

#include "engine/core/dice.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

// Throws out small sprites. A Vec2 that is a range is [least, most], or one number for both. Lengths are the
// object's own units, or hundreds of pixels on a canvas, so an effect looks the same in either place.
class ParticleSystem : public Behaviour, public Drawing {
public:
    std::vector<Sprite> sprites;  // each particle picks one, and one of the colours
    std::vector<Color> colors;
    float rate = 0;      // particles a second
    int burst = 0;       // particles at the start of each round
    float duration = 1;  // seconds of a round
    bool loop = false;
    bool playOnShow = true;
    bool emission = true;  // while off, it plays on but throws nothing

    Vec2 life{1};          // range, seconds
    Vec2 speed{1};         // range, units a second
    Vec2 direction{90};    // range, degrees from the object's x axis
    Vec2 size{1};          // range, times the sprite's own size
    Vec2 angle{0};         // range, degrees at birth
    Vec2 spin{0};          // range, degrees a second
    Vec2 area{0};          // width and height of the box that they start in
    float gravity = 0;     // units a second squared, downward
    float drag = 0;        // the rate at which speed dies away; at 1, a third is left after a second
    float grow = 1;        // size at death over size at birth
    float fade = 0.3f;     // the last part of its life, in which a particle fades out
    bool aligned = false;  // the sprite's top points the way it flies
    bool local = false;    // particles move with the object instead of staying behind

    void describe(Schema& schema) override;

    // Does nothing on a hidden object, or while a round is under way.
    void play();
    // Those in the air fly on.
    void stop() { state_ = State::Stopped; }
    // From play() until stop(), or until the last particle of the last round has gone.
    bool isPlaying() const { return state_ != State::Stopped; }
    void setEmission(bool on) { emission = on; }
    int count() const { return static_cast<int>(particles_.size()); }

    void onAnimate() override;
    void draw(Painter& painter) const override;

private:
    enum class State { Stopped, Emitting, Ending };

    struct Particle {
        Vec2 at, velocity;
        float gravity, size, angle, spin, life;
        int sprite;
        Color color;
        float age = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void runRound(float seconds);
    void emit(int count);

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float roundTime_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rate has earned
    Dice dice_;       // its own, so that a change to an effect never changes how the game plays
};

}  // namespace tt
