#pragma once

#include "engine/scene/field.h"

namespace tt {

class GameManager;

enum class ScoreType { Coin, Fuel };
void read(const Field& field, ScoreType& out);  // "Coin" or "Fuel"

// A coin or a fuel can. Once picked up, it floats away and fades.
class ScoreItem : public Behaviour {
public:
    int Score = 100;
    Vec3 Up__Vector3{0, 7, 0};
    float speed = 2.3f;
    float FadeSpeed = 2.3f;  // alpha a second
    ScoreType type = ScoreType::Coin;
    bool Fade = false;

    void describe(Schema& schema) override;
    void onTriggerEnter(Ref<Object> other) override;
    void onFrame() override;
};

// On the truck's roof: tells the rules while it touches the ground.
class DeadTrigger : public Behaviour {
public:
    Ref<GameManager> manager;

    void onStart() override;
    void onTriggerEnter(Ref<Object> other) override;
    void onTriggerExit(Ref<Object> other) override;
};

class FinishTrigger : public Behaviour {
public:
    Ref<Object> finishMenu;

    void describe(Schema& schema) override;
    void onTriggerEnter(Ref<Object> other) override;
};

}  // namespace tt
