#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt {

// Its text is one line, fit to show as it is.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class SettingKind { Text, Flag, List };

// The kind that a setting of this name holds, or nothing for a name that the game does not read.
using SettingKinds = std::function<std::optional<SettingKind>(std::string_view name)>;

// What whoever installs the game may choose, read from a JSON object such as
// {"storeLink": "https://example.org", "showAds": false, "feeds": ["a.xml", "b.xml"]}.
class Settings {
public:
    // Both throw SettingsError. `source` names the document in error messages.
    static Settings fromFile(const std::string& path);
    static Settings parse(std::string_view document, std::string source = "settings");

    // A name that is not set reads as the fallback; one set to another kind of value throws SettingsError.
    std::string text(std::string_view name, std::string fallback = {}) const;
    bool flag(std::string_view name, bool fallback = false) const;
    std::vector<std::string> list(std::string_view name, std::vector<std::string> fallback = {}) const;

    // Throws SettingsError for the first name that is not a setting or holds another kind, so that a
    // misspelt or misset file is told of at start and not found out later, as a feature that is quietly off.
    void check(const SettingKinds& kindOf) const;

private:
    template <class T>
    T get(std::string_view name, T fallback, const char* kind) const;

    std::string source_;
    // The last stands for a number, null or object, which no setting holds: check() tells what it should be.
    using Value = std::variant<std::string, bool, std::vector<std::string>, std::monostate>;
    std::map<std::string, Value, std::less<>> values_;
};

const Settings& settings();

// A setting of the wrong kind is no reason to end a child's game: this warns of it and goes on.
void unlessMisset(const std::function<void()>& useSettings);

}  // namespace tt
