#pragma once

#include <functional>
#include <variant>

#include "engine/scene/field.h"

namespace tt {

// What an event or a scene hands to a handler. Flags and whole numbers travel as numbers.
using Argument = std::variant<float, std::string, Vec2, Ref<Object>>;
using Arguments = std::vector<Argument>;

template <class T>
using Carried = std::conditional_t<std::is_arithmetic_v<std::decay_t<T>>, float, std::decay_t<T>>;

// A method that scenes may call by name.
struct Handler {
    Arguments parameters;  // a blank of each, which tells its type
    std::function<void(const Arguments&)> invoke;

    bool accepts(const Arguments& arguments) const;  // extra arguments are ignored
    void call(const Arguments& arguments) const;
};

// Throws a SceneError if the component has no such handler. All have `enable` and `disable`.
Handler handlerOf(Component& component, std::string_view name);

// Calls the handler of that name on each of the object's components that has one.
void callHandlers(Object& object, std::string_view name, const Arguments& arguments = {});

// A class tells a Schema what scenes may name, and the Schema either fills the fields or picks out a
// handler:
//
//     void Manager::describe(Schema& schema) {
//         FIELDS(CurrentTruck, LevelUp);
//         HANDLERS(Home, Next);
//     }
class Schema {
public:
    explicit Schema(const Field& record);
    explicit Schema(std::string_view wantedHandler) : wanted_(wantedHandler) {}

    template <class T>
    void field(const char* name, T& target) {
        if (!record_) return;
        if (const Value* value = take(name)) read(record_->item(*value), target);
        if constexpr (requires { target.nameField(name); }) target.nameField(name);
    }

    template <class Self, class Class, class Result, class... Parameters>
    void handler(std::string_view name, Self* self, Result (Class::*method)(Parameters...)) {
        static_assert(!std::is_same_v<Result, Routine>, "a handler starts a routine; it cannot be one");
        if (name != wanted_) return;
        found_ = {{Carried<Parameters>()...}, [self, method](const Arguments& arguments) {
                      callWith(self, method, arguments, std::index_sequence_for<Parameters...>());
                  }};
    }

    bool isReading() const { return record_ != nullptr; }
    void rejectUnknownFields() const;
    const std::optional<Handler>& found() const { return found_; }

private:
    template <class Self, class Class, class Result, class... Parameters, std::size_t... Index>
    static void callWith(Self* self, Result (Class::*method)(Parameters...),
                         [[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...>) {
        (self->*method)(
            static_cast<std::decay_t<Parameters>>(std::get<Carried<Parameters>>(arguments[Index]))...);
    }

    const Value* take(std::string_view name);

    const Field* record_ = nullptr;
    std::vector<bool> taken_;
    std::string_view wanted_;
    std::optional<Handler> found_;
};

template <class T>
requires requires(T record, Schema schema) {
    record.describe(schema);
}
void read(const Field& field, T& out) {
    Schema schema(field);
    out.describe(schema);
    schema.rejectUnknownFields();
}

}  // namespace tt

// Each takes up to 64 names, and may be used any number of times.
#define FIELDS(...) TT_FOR_EACH(TT_FIELD, __VA_ARGS__)
#define HANDLERS(...) TT_FOR_EACH(TT_HANDLER, __VA_ARGS__)

#define TT_FIELD(name) schema.field(#name, name)
#define TT_HANDLER(name) schema.handler(#name, this, &std::remove_pointer_t<decltype(this)>::name)
#define TT_FOR_EACH(action, ...) TT_RESCAN_64(TT_STEP(action, __VA_ARGS__))
#define TT_STEP(action, first, ...) action(first) __VA_OPT__(; TT_STEP_LATER TT_PARENS(action, __VA_ARGS__))
#define TT_STEP_LATER() TT_STEP
#define TT_PARENS ()
#define TT_RESCAN_64(...) TT_RESCAN_16(TT_RESCAN_16(TT_RESCAN_16(TT_RESCAN_16(__VA_ARGS__))))
#define TT_RESCAN_16(...) TT_RESCAN_4(TT_RESCAN_4(TT_RESCAN_4(TT_RESCAN_4(__VA_ARGS__))))
#define TT_RESCAN_4(...) TT_RESCAN(TT_RESCAN(TT_RESCAN(TT_RESCAN(__VA_ARGS__))))
#define TT_RESCAN(...) __VA_ARGS__
