#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tt {

struct Value;

// A named thing in the scene's tree, with a place and components. Angles are in degrees.
class Object final : public Referable {
public:
    // Punches and shakes move only the picture, so they never disturb a position or a contact.
    struct Sway {
        Vec3 position{0}, rotation{0}, scale{0};
    };

    explicit Object(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }
    std::string path() const;
    std::optional<int> number() const;  // the name read as a whole number

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool shown);
    bool isShown() const { return shown_; }    // its own flag
    bool isActive() const { return active_; }  // it and all its parents are shown
    int timesHidden() const { return timesHidden_; }

    // The object lasts until the end of the frame in which the scaled delay is over.
    void destroy(float delay = 0);
    void keepAcrossScenes();  // moves it to the top of the tree
    bool isKept() const { return kept_; }

    Ref<Object> parent() const;  // absent at the top of the tree
    Ref<Object> child(int index) const;
    Ref<Object> childNamed(std::string_view name) const;  // absent if there is none
    int childCount() const { return static_cast<int>(children_.size()); }
    Objects children() const;                     // a copy, safe to walk while the tree changes
    bool isWithin(const Object& ancestor) const;  // itself included
    Object& addChild(std::string name);
    void setParent(Ref<Object> parent);  // stays where it is in the world; absent means the top
    int siblingIndex() const;
    void setSiblingIndex(int index);

    Vec3 localPosition() const { return position_; }
    Vec3 localRotation() const { return rotation_; }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Vec3 rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const;
    Vec3 rotation() const;
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Vec3 rotation);
    void translate(Vec3 amount);  // along its own axes, whatever its scale
    void rotate(Vec3 amount);

    const Matrix& worldMatrix() const;
    Matrix drawnMatrix() const;  // from the object to its parent, with the sway
    Sway sway;

    // Added to the parents' orders; higher is drawn in front, and ties go by the tree.
    int order = 0;
    int drawOrder() const { return order + (parent_ ? parent_->drawOrder() : 0); }

    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component) failMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& add() {
        T& component = attach<T>();
        static_cast<Component&>(component).settle();
        return component;
    }

    // Adds a component without waking it, for whoever still has to fill its fields.
    template <class T>
    T& attach() {
        auto component = std::make_unique<T>();
        T& added = *component;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour&>(added).hearsContacts_ = !kIgnoresContacts<T>;
        }
        static_cast<Component&>(added).object_ = this;
        components_.push_back(std::move(component));
        return added;
    }

    // Calls each enabled behaviour, guarded.
    template <class Call>
    void tell(Call&& call) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
            if (behaviour && behaviour->isEnabled()) behaviour->guarded([&] { call(*behaviour); });
        }
    }

    // For walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class SceneBuilder;
    friend class World;

    using ContactCall = void (Behaviour::*)(Ref<Object>);
    template <class T>
    static constexpr bool kIgnoresContacts = requires {
        requires std::is_same_v<decltype(&T::onTriggerEnter), ContactCall>;
        requires std::is_same_v<decltype(&T::onTriggerStay), ContactCall>;
        requires std::is_same_v<decltype(&T::onTriggerExit), ContactCall>;
        requires std::is_same_v<decltype(&T::onCollisionEnter), ContactCall>;
    };

    [[noreturn]] void failMissing(const std::type_info& type) const;
    std::unique_ptr<Object> leaveParent();
    void refreshActive();
    void markActive(std::vector<Ref<Component>>& changed);
    void moved();
    void worldMoved();
    const Matrix& localMatrix() const;

    std::string name_;
    std::string tag_;
    bool shown_ = true;
    bool active_ = false;
    bool kept_ = false;
    int timesHidden_ = 0;

    Vec3 position_{0}, rotation_{0}, scale_{1};
    mutable Matrix local_{1}, world_{1};
    mutable bool localStale_ = true, worldStale_ = true;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Value> source_;  // the scene data it was built from, for copies
};

}  // namespace tt
