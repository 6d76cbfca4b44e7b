#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A piece of scene data.
struct Value {
    enum class Kind { Nothing, Flag, Number, Text, List, Record };

    Kind kind = Kind::Nothing;
    double number = 0;  // a flag is 0 or 1
    std::string text;
    std::string key;           // its name in the record that holds it
    std::vector<Value> items;  // of a list or a record

    const Value* find(std::string_view name) const {
        for (const Value& item : items) {
            if (item.key == name) return &item;
        }
        return nullptr;
    }
};

// Throws a SceneError on text that is not JSON.
Value parseValue(std::string_view json);

}  // namespace tt
