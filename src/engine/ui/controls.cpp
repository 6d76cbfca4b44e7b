/*
 * Turns pointer and keyboard input into the behaviour of buttons, toggles, sliders, scroll views
 * and text fields. The press, drag and release hooks read the pointer in stage coordinates, change
 * the control's state and raise its bindings; the value setters do nothing when the value stays
 * the same. Control::onCreate() adds the veil that hides or clips a control, so a subclass with
 * its own onCreate() has to call it first.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services.h"
#include "engine/ui/group.h"

namespace tt {
namespace {

constexpr float kSlideThreshold = 24;  // stage pixels; a small finger wobbles
constexpr float kGlideKept = 0.92f;    // a frame

// Makes a control's Image stand for the whole control.
class ControlVeil : public Veil {
public:
    // Empty if the object has no Image; the veil then neither hides nor clips.
    Ref<Image> image;
    bool clips = false;

    bool hidesChildren() const override { return image && !image->isEnabled(); }
    std::optional<Rect> veilClip() const override {
        return clips && image ? std::optional(image->rect()) : std::nullopt;
    }
};

ScrollView* scrollViewAround(const Object& object) {
    // Starts at the parent and goes outward, so with one view inside another the inner one is
    // found.
    for (Ref<Object> outer = object.parent(); outer; outer = outer->parent()) {
        if (auto* view = outer->find<ScrollView>()) return view;
    }
    return nullptr;
}

}  // namespace

void Control::onCreate() {
    object().add<ControlVeil>().image = object().find<Image>();
}

void Button::describe(Schema& schema) {
    Control::describe(schema);
    FIELDS(press, release, click, squash);
}

void Button::onPress() {
    pressedAt_ = input().pointerOnStage();
    // Kept so that the release takes off exactly what was added, even if the scale or squash has
    // changed since. At scale 1 and squash 0.08 it is -0.08 on each axis.
    squashed_ = object().localScale() * -squash;
    object().sway.scale += squashed_;
    press.raise();
}

void Button::onDrag() {
    // Only sideways movement counts. Pressed at x 100, the finger still belongs to the button at
    // 120; at 124 it is handed to the view, if that has any travel.
    if (std::abs(input().pointerOnStage().x - pressedAt_.x) < kSlideThreshold) return;
    ScrollView* view = scrollViewAround(object());
    if (view && view->travel > 0) input().handOver(view->object());
}

void Button::onRelease() {
    object().sway.scale -= std::exchange(squashed_, Vec3(0));
    // Asked before the release handlers run, so that nothing they do can alter the answer.
    const bool clicked = input().isClick();
    release.raise();
    if (clicked) click.raise();
}

void Toggle::describe(Schema& schema) {
    Button::describe(schema);
    FIELDS(mark, change);
    schema.field("isOn", on_);
}

void Toggle::onCreate() {
    Button::onCreate();
    // on_ can be filled in through the schema without setOn(), so the mark is brought into line
    // here, with no change raised.
    if (mark) mark->setShown(on_);
}

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (mark) mark->setShown(on);
    change.raise(on);
}

void Toggle::onRelease() {
    // Done before the base call, so that the release and click handlers already see the new state.
    if (input().isClick()) setOn(!on_);
    Button::onRelease();
}

void Slider::describe(Schema& schema) {
    Control::describe(schema);
    FIELDS(min, max, fill, handle, change);
    HANDLERS(setValue);
    schema.field("value", value_);
}

void Slider::onCreate() {
    Control::onCreate();
    show();
}

void Slider::setValue(float value) {
    const float held = glm::clamp(value, min, max);
    if (std::exchange(value_, held) == held) return;
    show();
    change.raise(held);
}

void Slider::show() {
    // With min 0, max 10 and a value of 2.5 the share is 0.25. An empty range gives 0 instead of a
    // division by zero.
    const float share = max > min ? (value_ - min) / (max - min) : 0;
    if (fill) fill->fill = share;
    if (!handle) return;
    // Image::rect() ignores the fill just set, so the track keeps its full length. From -100 to
    // 100, a share of 0.25 is x -50, which is then taken to world space; the handle keeps its own
    // y and z.
    const Rect along = track().rect();
    const Vec2 point =
        transformed(track().object().worldMatrix(), Vec2(blend(along.min.x, along.max.x, share), 0));
    handle->setPosition({point.x, handle->position().y, handle->position().z});
}

void Slider::onDrag() {
    const Rect along = track().rect();
    // The reverse of show(): the pointer is brought into the track's space and turned into a
    // share. Past either end, the clamp in setValue() holds the value.
    const float x = pointWithin(track().object(), input().pointerOnStage()).x;
    setValue(blend(min, max, (x - along.min.x) / along.size().x));
}

void ScrollView::describe(Schema& schema) {
    Control::describe(schema);
    FIELDS(content, travel, scrollbar, reversed, change);
    HANDLERS(glideBy);
}

void ScrollView::glideBy(float pixels) {
    // onAfterFrame() multiplies the glide by 0.92 before each slide, so a glide g covers g * 0.92
    // / 0.08 in all. For 115 pixels g is 10: 9.2, then 8.46 and so on, short by about a pixel at
    // most because small glides are cut off.
    glide_ += pixels * (1 - kGlideKept) / kGlideKept;
}

void ScrollView::onCreate() {
    Control::onCreate();
    object().get<ControlVeil>().clips = true;
    // The place for value 0, from which setValue() measures.
    restX_ = content->localPosition().x;
}

void ScrollView::setValue(float value) {
    const float held = glm::clamp(value, 0.0f, 1.0f);
    if (std::exchange(value_, held) == held) return;
    const Vec3 at = content->localPosition();
    // Worked out from the resting place and not from the last position, so rounding errors do not
    // add up. With a travel of 400, a value of 0.25 puts the content 100 pixels to the left.
    content->setLocalPosition({restX_ - travel * value_, at.y, at.z});
    if (scrollbar) scrollbar->setValue(onScrollbar(value_));
    change.raise({value_, 0});
}

void ScrollView::slideBy(float pixels) {
    // A finger going right lowers the value. Without travel there is nothing to slide, and the
    // division would be by zero.
    if (travel > 0) setValue(value_ - pixels / travel);
}

void ScrollView::onPress() {
    fingerX_ = input().pointerOnStage().x;
    glide_ = 0;
}

void ScrollView::onDrag() {
    const float step = input().pointerOnStage().x - std::exchange(fingerX_, input().pointerOnStage().x);
    // An average that favours the latest steps: from rest, two steps of 8 give 4 and then 6. It is
    // the speed at which the content goes on after the finger lifts.
    glide_ = (glide_ + step) / 2;
    slideBy(step);
}

void ScrollView::onAfterFrame() {
    // A difference means that the scrollbar was moved by something else, which ends the glide. The
    // tolerance absorbs the rounding of 1 - value when reversed; without it the view could stop
    // its own glide.
    if (scrollbar && std::abs(onScrollbar(scrollbar->value()) - value_) > 1e-5f) {
        glide_ = 0;
        setValue(onScrollbar(scrollbar->value()));
    }
    if (std::abs(glide_) > 0.1f && !input().isPressing(object())) slideBy(glide_ *= kGlideKept);
}

void TextField::describe(Schema& schema) {
    Control::describe(schema);
    FIELDS(label, limit, change);
}

void TextField::setText(std::string text) {
    if (std::exchange(label->text, text) != text) change.raise(std::move(text));
}

void TextField::setEditing(bool editing) {
    // The device is told only when the state flips, so repeated calls from onFrame() and
    // onDisable() cost nothing.
    if (std::exchange(editing_, editing) != editing) device().setTextInput(editing);
}

void TextField::onFrame() {
    if (input().isHeld() && !input().isPressing(object())) setEditing(false);
    if (!editing_) return;

    // In UTF-8 every byte of a letter after its first has the form 10xxxxxx.
    const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::string line = text();
    bool full = false;
    for (const char byte : input().typed()) {
        // Removes a whole letter: for é, the bytes c3 a9, the loop takes a9 and the line after it
        // takes c3.
        if (byte == '\b') {
            while (!line.empty() && continuesLetter(line.back())) line.pop_back();
            if (!line.empty()) line.pop_back();
            continue;
        }
        // Decided at a letter's first byte and kept for the rest, so a letter goes in whole or not
        // at all. With a limit of 24 and 23 bytes present, é still fits and the line ends at 25.
        if (!continuesLetter(byte)) full = static_cast<int>(line.size()) >= limit;
        if (!full) line += byte;
    }
    // Set once after all the bytes, so a frame raises at most one change.
    setText(line);
}

void registerInterface(Registry& registry) {
    registry.add<Button>("Button");
    registry.add<Group>("Group");
    registry.add<Image>("Image");
    registry.add<Scrollbar>("Scrollbar");
    registry.add<ScrollView>("ScrollView");
    registry.add<Slider>("Slider");
    registry.add<Text>("Text");
    registry.add<TextField>("TextField");
    registry.add<Toggle>("Toggle");
}

}  // namespace tt
