/*
 * Parses JSON text and turns it into a tree of Value, so that the rest of the scene code does not
 * touch the JSON library. Library errors leave as SceneError.
 */
#include "engine/scene/value.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ref.h"

namespace tt {
namespace {

// Takes the tree by non-const reference because texts are moved out of it, which leaves the parsed
// JSON spent. A null matches no branch and stays Nothing.
Value converted(nlohmann::json& json) {
    Value value;
    if (json.is_boolean()) {
        value.kind = Value::Kind::Flag;
        value.number = json.get<bool>();
    } else if (json.is_number()) {
        value.kind = Value::Kind::Number;
        value.number = json.get<double>();
    } else if (json.is_string()) {
        value.kind = Value::Kind::Text;
        value.text = std::move(json.get_ref<std::string&>());
    } else if (json.is_structured()) {
        value.kind = json.is_array() ? Value::Kind::List : Value::Kind::Record;
        value.items.reserve(json.size());
        for (auto item = json.begin(); item != json.end(); ++item) {
            value.items.push_back(converted(*item));
            // Only members of a record have a key; asking an array's iterator for one throws.
            if (json.is_object()) value.items.back().key = item.key();
        }
    }
    return value;
}

}  // namespace

Value parseValue(std::string_view json) {
    try {
        auto parsed = nlohmann::json::parse(json);
        return converted(parsed);
    } catch (const nlohmann::json::exception& error) {
        throw SceneError(error.what());
    }
}

}  // namespace tt
