#pragma once

#include "engine/scene/binding.h"

namespace tt {

// Ties an object's contacts to actions. A handler of two objects gets this object and the other one.
//
//     Contact: {rules: [{when: 'stay', tag: 'mud', actions: 'Manager.mudTouch'}]}
class Contact : public Behaviour {
public:
    enum class Moment { Enter, Stay, Exit };

    struct Rule {
        Moment when = Moment::Enter;           // a collision counts as an enter
        std::optional<std::string> name, tag;  // of the other object
        Binding<Ref<Object>, Ref<Object>> actions;

        void describe(Schema& schema);
    };

    std::vector<Rule> rules;

    void describe(Schema& schema) override;
    void onTriggerEnter(Ref<Object> other) override { apply(Moment::Enter, other); }
    void onTriggerStay(Ref<Object> other) override { apply(Moment::Stay, other); }
    void onTriggerExit(Ref<Object> other) override { apply(Moment::Exit, other); }
    void onCollisionEnter(Ref<Object> other) override { apply(Moment::Enter, other); }

private:
    void apply(Moment moment, Ref<Object> other);
};

void read(const Field& field, Contact::Moment& out);

}  // namespace tt
