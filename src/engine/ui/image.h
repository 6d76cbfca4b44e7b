#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tt {

// A picture on a canvas, measured in stage pixels. With no sprite it is a plain area of its colour.
class Image : public Drawable {
public:
    Sprite sprite;
    Color color;
    std::optional<Vec2> size;  // left out: the sprite as it was drawn, around its own pivot
    Vec2 pivot{0.5f};          // where the object is within `size`
    Vec2 border{0};            // if set, only the middle of the sprite is stretched
    bool keepsShape = false;   // the sprite is fitted into `size`, not stretched
    float fill = 1;            // how much of it shows, from the left
    Vec2 reach{0};             // how far beyond its edges it still takes a finger
    // Whether it stops a finger. True from the start if a control is on the same object.
    bool raycastTarget = false;

    void describe(Schema& schema) override;
    void draw(Painter& painter) const override;

    Rect rect() const;
    Rect touchRect() const { return {rect().min - reach, rect().max + reach}; }

    // A second alpha, beside the colour's, that can fade in real time.
    float drawAlpha() const;
    void setDrawAlpha(float alpha) { fade_ = {alpha, alpha}; }
    void crossFadeAlpha(float to, float seconds);

private:
    struct Fade {
        float from = 1, to = 1;
        double start = 0;
        float seconds = 0;
    };

    void onEnable() override;
    void onDisable() override;

    Fade fade_;
};

}  // namespace tt
