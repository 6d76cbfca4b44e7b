/*
 * Turns a JSON object into a map of typed settings and answers lookups by name and kind.
 * fromFile() reads the text and passes it to parse(), which stores every entry, even one of a kind
 * that no setting has; such an entry is reported only when a getter or check() meets it. Failures
 * are thrown as SettingsError with the source in front, and unlessMisset() turns them into
 * warnings.
 */
#include "engine/store/settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace tt {
namespace {

using Json = nlohmann::json;

bool isListOfTexts(const Json& value) {
    // An empty array passes, so "feeds": [] is a list that was set to nothing and does not read as
    // the fallback.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_string(); });
}

Json parseObject(std::string_view document, const std::string& source) {
    try {
        Json parsed = Json::parse(document);
        if (parsed.is_object()) return parsed;
    } catch (const Json::exception& error) {
        const std::string reason = error.what();  // begins with the library's own "[code] "
        // If the message had no space, find() would give npos, and npos + 1 wraps to 0, which
        // keeps the whole text.
        throw SettingsError(source + ": " + reason.substr(reason.find(' ') + 1));
    }
    throw SettingsError(source + ": expected a JSON object of names and values");
}

}  // namespace

Settings Settings::fromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SettingsError(path + ": cannot open the settings file");
    std::ostringstream document;
    document << file.rdbuf();
    return parse(document.str(), path);
}

Settings Settings::parse(std::string_view document, std::string source) {
    Settings settings;
    const Json entries = parseObject(document, source);
    for (const auto& [name, value] : entries.items()) {
        if (value.is_string()) {
            settings.values_[name] = value.get<std::string>();
        } else if (value.is_boolean()) {
            settings.values_[name] = value.get<bool>();
        } else if (isListOfTexts(value)) {
            settings.values_[name] = value.get<std::vector<std::string>>();
        } else {
            // Also reached by a mixed array such as ["a", 1]. Storing a marker keeps the name
            // known, so a getter throws instead of quietly returning its fallback.
            settings.values_[name] = std::monostate();
        }
    }
    // Moved only now, since parseObject() needs it for its messages.
    settings.source_ = std::move(source);
    return settings;
}

template <class T>
T Settings::get(std::string_view name, T fallback, const char* kind) const {
    const auto entry = values_.find(name);
    if (entry == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    throw SettingsError(source_ + ": \"" + entry->first + "\" must be " + kind);
}

std::string Settings::text(std::string_view name, std::string fallback) const {
    return get(name, std::move(fallback), "a text");
}

bool Settings::flag(std::string_view name, bool fallback) const {
    return get(name, fallback, "true or false");
}

std::vector<std::string> Settings::list(std::string_view name, std::vector<std::string> fallback) const {
    return get(name, std::move(fallback), "a list of texts");
}

void Settings::check(const SettingKinds& kindOf) const {
    // In the order of SettingKind, which is that of the values' variant.
    constexpr const char* kKinds[] = {"a text", "true or false", "a list of texts"};
    // The map is sorted, so the first offender by name is reported, whatever its place in the
    // document.
    for (const auto& [name, value] : values_) {
        const std::optional<SettingKind> kind = kindOf(name);
        if (!kind) throw SettingsError(source_ + ": \"" + name + "\" is not a setting of this game");
        const auto index = static_cast<std::size_t>(*kind);
        // Text is 0, Flag 1 and List 2. A number is held at index 3, which equals none of them, so
        // it is refused for every kind.
        if (value.index() != index)
            throw SettingsError(source_ + ": \"" + name + "\" must be " + kKinds[index]);
    }
}

void unlessMisset(const std::function<void()>& useSettings) {
    // Other exceptions pass through, and whatever useSettings() did before the throw stays done.
    try {
        useSettings();
    } catch (const SettingsError& error) {
        warn(error.what());
    }
}

}  // namespace tt
