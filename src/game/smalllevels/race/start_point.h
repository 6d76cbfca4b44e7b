#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/field.h"

namespace tt {

// Sends the rivals off, dresses the level by "LevelNumber" and puts the player's truck where it stands.
class StartPoint : public Behaviour {
public:
    static inline Ref<StartPoint> Instance;

    List<Template> cars;  // by "TruckNumber"
    Ref<SpriteRenderer> bg;
    List<Sprite> bgImages;
    Objects bgHills;  // what slides past in front of each of the bgImages
    Ref<Object> NightView;
    Ref<Mesh> cap, path;  // the turf, and the earth under it
    List<Sprite> Mats, PathMats;
    Ref<Object> Leafe, snow;
    Objects EnemyTrucks;
    Ref<AudioSource> CoinsSound, FuilSound;

    void describe(Schema& schema) override;
    void onStart() override;

private:
    void pickRivals();
    void dress(int level);
};

// Chooses the track, its coins and a picture in the sky by "TruckNumber".
class Controller : public Component {
public:
    Objects Tracks;
    List<Sprite> bgs;
    Ref<SpriteRenderer> bg;
    Objects CoinsSpawner;

    void describe(Schema& schema) override;

private:
    void onCreate() override;
};

// On the camera: holds the player's truck at one spot of the view.
class SmoothFollow2D : public Behaviour {
public:
    Ref<Object> target;
    std::string targetTag = "Player";
    Vec2 position{0.3f, 0.5f};  // shares of the view, from its bottom left

    void describe(Schema& schema) override;
    void onStart() override { start(findTarget()); }
    void onFrame() override;

private:
    Routine findTarget();
};

}  // namespace tt
