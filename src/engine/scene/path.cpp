/*
 * Finds an object by recursion: each call takes one step off the path and follows the rest from
 * there.
 */
#include "engine/scene/path.h"

#include <charconv>

#include "engine/scene/object.h"

namespace tt {

std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

Object* followPath(Object& from, std::string_view path) {
    if (path.empty()) return &from;
    const auto [step, rest] = splitPath(path);
    if (step == ".") return followPath(from, rest);
    if (step == "..") return from.parent() ? followPath(*from.parent(), rest) : nullptr;
    if (step.starts_with('#')) {
        // Text that does not start with a number leaves -1, so the step leads nowhere.
        int index = -1;
        std::from_chars(step.data() + 1, step.data() + step.size(), index);
        return index >= 0 && index < from.childCount() ? followPath(*from.child(index), rest) : nullptr;
    }
    for (const auto& child : from.ownedChildren()) {
        if (child->name() != step) continue;
        // Siblings may share a name, so a dead end under one goes on to the next.
        if (Object* found = followPath(*child, rest)) return found;
    }
    return nullptr;
}

}  // namespace tt
