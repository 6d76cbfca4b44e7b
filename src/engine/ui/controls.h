#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

// A part of the interface that takes the presses on its own Image, and on those under it. While its own
// Image is disabled, nothing of it shows.
class Control : public Behaviour {
public:
    bool interactable = true;

    void describe(Schema& schema) override { FIELDS(interactable); }

protected:
    void onCreate() override;
};

// Squashes while it is held.
class Button : public Control {
public:
    Binding<> press;
    Binding<> release;  // follows every press
    Binding<> click;    // the finger lifted on or near it
    float squash = 0.08f;

    void describe(Schema& schema) override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

private:
    Vec3 squashed_{0};
    Vec2 pressedAt_{0};  // on the stage
};

class Toggle : public Button {
public:
    Ref<Object> mark;  // shown while it is on
    Binding<bool> change;

    void describe(Schema& schema) override;
    bool isOn() const { return on_; }
    void setOn(bool on);
    void onRelease() override;

private:
    void onCreate() override;

    bool on_ = false;
};

// A value between `min` and `max`. As a progress bar it is not `interactable`.
class Slider : public Control {
public:
    float min = 0, max = 1;
    Ref<Image> fill;     // filled from the left; its width is the slider's travel
    Ref<Object> handle;  // moved along the fill, or along the slider's own Image if there is none
    Binding<float> change;

    void describe(Schema& schema) override;
    float value() const { return value_; }
    void setValue(float value);
    void onDrag() override;

private:
    void onCreate() override;
    Image& track() const { return fill ? *fill : object().get<Image>(); }
    void show();

    float value_ = 0;
};

// A slider from 0 to 1 that a ScrollView follows.
class Scrollbar : public Slider {};

// A window, the size of its Image, on content that a finger slides sideways, even from a button in it.
class ScrollView : public Control {
public:
    Ref<Object> content;
    float travel = 0;  // pixels that the content moves left from its place as the value goes from 0 to 1
    Ref<Scrollbar> scrollbar;
    bool reversed = false;  // the scrollbar shows 1 at the start and 0 at the end
    Binding<Vec2> change;   // x is how far along it is, 0 to 1

    void describe(Schema& schema) override;
    float value() const { return value_; }
    void setValue(float value);
    void glideBy(float pixels);  // to the right, as after a flick

    void onPress() override;
    void onDrag() override;
    void onAfterFrame() override;

private:
    void onCreate() override;
    float onScrollbar(float value) const { return reversed ? 1 - value : value; }
    void slideBy(float pixels);

    float value_ = 0;
    float restX_ = 0;
    float fingerX_ = 0;  // on the stage
    float glide_ = 0;    // pixels a frame
};

// One line of typing, from a press on it until a press elsewhere.
class TextField : public Control {
public:
    Ref<Text> label;
    int limit = 24;  // bytes
    Binding<std::string> change;

    void describe(Schema& schema) override;
    const std::string& text() const { return label->text; }
    void setText(std::string text);

    void onPress() override { setEditing(true); }
    void onFrame() override;

private:
    void onDisable() override { setEditing(false); }
    void setEditing(bool editing);

    bool editing_ = false;
};

class Registry;
void registerInterface(Registry& registry);

}  // namespace tt
