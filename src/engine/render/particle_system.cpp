/*
 * Animates short-lived sprites and draws them through a Painter. play() starts a round; each
 * onAnimate() then moves the living particles, drops the expired ones and lets runRound() turn
 * elapsed time into new ones. A round that does not loop passes to Ending, and the effect stops
 * once the air is empty. Particles hold world measures, or the object's own when `local` is set;
 * emit() and draw() must agree on which, so `local` should not change while any are in flight.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/scene/real_time.h"
#include "engine/scene/schema.h"

namespace tt {

void ParticleSystem::describe(Schema& schema) {
    FIELDS(sprites, colors, rate, burst, duration, loop, playOnShow, emission);
    FIELDS(life, speed, direction, size, angle, spin, area, gravity, drag, grow, fade, aligned, local);
    HANDLERS(play, stop, setEmission);
}

void ParticleSystem::onEnable() {
    dice_ = Dice(std::hash<std::string>()(object().path()) + object().siblingIndex() + gameClock().frame());
    if (playOnShow) play();
}

void ParticleSystem::onDisable() {
    stop();
    particles_.clear();
}

void ParticleSystem::play() {
    if (!object().isActive() || state_ == State::Emitting) return;
    state_ = State::Emitting;
    roundTime_ = 0;
    // With a rate of 0.5, the first particle would otherwise come only after two seconds.
    owed_ = rate > 0 ? 1 : 0;  // a slow stream answers at once too
}

void ParticleSystem::onAnimate() {
    const float seconds = pictureSeconds(object());
    // A step of zero must not go on: roundTime_ would stay at 0 and runRound() would throw the
    // burst again.
    if (seconds <= 0) return;

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= particle.gravity * seconds;
        // Dividing slows a particle without ever turning it round, for any drag from 0 up. At a
        // drag of 10 and a step of 0.2 s it keeps a third of its speed, where multiplying by 1 - 2
        // would reverse it.
        particle.velocity /= 1 + drag * seconds;
        particle.at += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before new ones are thrown, so a newborn is first moved in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (state_ == State::Emitting) runRound(seconds);
    if (state_ == State::Ending && particles_.empty()) stop();
}

void ParticleSystem::runRound(float seconds) {
    // Fractions carry over: a rate of 30 over 0.05 s earns 1.5, of which one is thrown and 0.5
    // kept. The debt is paid even while `emission` is off, so turning it on releases no backlog.
    owed_ += rate * seconds + (roundTime_ == 0 ? burst : 0);
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    if (emission && due > 0 && !sprites.empty()) emit(due);

    roundTime_ += seconds;
    if (roundTime_ < duration) return;
    // Back to exactly 0, without the time left over, because that is what brings the next round's
    // burst.
    roundTime_ = 0;
    if (!loop) state_ = State::Ending;
}

void ParticleSystem::emit(int count) {
    Matrix from = local ? Matrix(1) : object().worldMatrix();
    if (canvasOf(object())) from *= placement(Vec3(0), Vec3(0), Vec3(kPixelsPerUnit));
    // Size and gravity are plain numbers that do not pass through the matrix, so they take its
    // scale from the length of its y axis.
    const float scale = glm::length(Vec2(from[1]));
    const auto within = [&](Vec2 range) { return dice_.real(range.x, range.y); };
    const auto indexInto = [&](const auto& list) { return dice_.whole(0, static_cast<int>(list.size())); };

    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(within(direction));
        const Vec2 spot{dice_.real(-0.5f, 0.5f), dice_.real(-0.5f, 0.5f)};
        particles_.push_back(
            {.at = transformed(from, spot * area),
             .velocity = from * Vec3(std::cos(heading), std::sin(heading), 0) * within(speed),
             .gravity = gravity * scale,
             .size = within(size) * scale,
             .angle = within(angle),
             .spin = within(spin),
             .life = std::max(within(life), kFrameSeconds),
             .sprite = indexInto(sprites),
             .color = colors.empty() ? kWhite : colors[indexInto(colors)]});
    }
}

void ParticleSystem::draw(Painter& painter) const {
    const Painter space = local ? painter : painter.inWorld();
    float largest = 0;
    for (const Particle& particle : particles_) largest = std::max(largest, std::abs(particle.size));
    // The largest size that a particle now alive can reach. Each passes its ratio to it, so all
    // ask for one picture: with 2 as the largest, a particle at 0.5 passes 4.
    largest *= std::max(grow, 1.0f);

    const auto drawOne = [&](const Particle& particle) {
        const float spent = particle.age / particle.life;
        // With a fade of 0.3, a particle 0.85 through its life has 0.15 / 0.3 = half its alpha
        // left.
        const float alpha = fade > 0 ? std::min((1 - spent) / fade, 1.0f) : 1;
        // Measured from straight up, counter-clockwise: flying up gives 0, flying right gives -90.
        const float heading =
            aligned ? glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
        const float scale = particle.size * blend(1.0f, grow, spent);
        if (scale == 0) return;
        space.placed(placement(Vec3(particle.at, 0), Vec3(0, 0, particle.angle + heading), Vec3(scale)))
            .spriteOfMany(sprites[particle.sprite], particle.color.withAlpha(particle.color.a * alpha),
                          largest / std::abs(scale));
    };
    // Sprite by sprite: two that lie on different atlas pages would otherwise cost a call at every change.
    for (int sprite = 0; sprite < static_cast<int>(sprites.size()); ++sprite) {
        for (const Particle& particle : particles_) {
            if (particle.sprite == sprite) drawOne(particle);
        }
    }
}

}  // namespace tt
