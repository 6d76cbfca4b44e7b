/*
 * Runs the actions of the rules that fit a contact's moment and the other object, in the order in
 * which they are listed.
 */
#include "engine/physics/contact.h"

namespace tt {

void read(const Field& field, Contact::Moment& out) {
    using Moment = Contact::Moment;
    out = field.choice<Moment>({{"enter", Moment::Enter}, {"stay", Moment::Stay}, {"exit", Moment::Exit}});
}

void Contact::Rule::describe(Schema& schema) {
    FIELDS(when, name, tag, actions);
}

void Contact::describe(Schema& schema) {
    FIELDS(rules);
}

void Contact::apply(Moment moment, Ref<Object> other) {
    for (const Rule& rule : rules) {
        if (rule.when != moment) continue;
        // An unset filter lets every object pass; if both are set, both must match.
        if ((rule.name && *rule.name != other->name()) || (rule.tag && *rule.tag != other->tag())) continue;
        rule.actions.raise(object(), other);
    }
}

}  // namespace tt
