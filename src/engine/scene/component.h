#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tt {

class Schema;

// Something an object has: a picture, a collider, a behaviour.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // Lists the fields and handlers that scenes may name; see schema.h.
    virtual void describe(Schema&) {}

    Object& object() const { return *object_; }
    std::string_view typeName() const { return typeName_; }

    bool isEnabled() const { return enabled_; }
    bool isLive() const { return live_; }  // enabled, on an active object
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    // Takes the component off its object at the end of the frame.
    void remove();

    // Runs `call`; a scene error in it is reported against this component and goes no further.
    template <class Call>
    void guarded(Call&& call) {
        try {
            call();
        } catch (const SceneError& error) {
            report(error);
        }
    }

protected:
    virtual void onCreate() {}  // the first time its object is active, enabled or not
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class SceneBuilder;
    friend class World;

    virtual void wentLive() {}
    void create();
    void settle();
    void retire();
    void report(const SceneError& error) const;

    Object* object_ = nullptr;
    std::string_view typeName_ = "component";
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
};

// A component that takes part in the frame, hears touches and contacts, and runs routines.
class Behaviour : public Component {
public:
    // In the order of a frame.
    virtual void onPress() {}
    virtual void onDrag() {}  // every frame while the press lasts
    virtual void onRelease() {}
    virtual void onStart() {}  // once, before its first frame
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Ref<Object>) {}
    virtual void onTriggerStay(Ref<Object>) {}
    virtual void onTriggerExit(Ref<Object>) {}
    virtual void onCollisionEnter(Ref<Object>) {}
    virtual void onFrame() {}
    virtual void onAnimate() {}  // with the tweens, after the routines
    virtual void onAfterFrame() {}

    // Runs the routine up to its first wait. It ends when the object is hidden or destroyed, and does
    // not start on a hidden one.
    void start(Routine routine, std::string_view name = {});
    void stopRoutines(std::string_view name);

    // Calls a described handler of this behaviour after scaled seconds.
    void callLater(std::string handler, float delay);

    // Whether the class overrides a contact call; colliders that nobody listens to are never tested.
    bool hearsContacts() const { return hearsContacts_; }

private:
    friend class Object;
    friend class World;

    void wentLive() override;

    bool hearsContacts_ = false;
    bool started_ = false;
    bool listed_ = false;
};

}  // namespace tt
