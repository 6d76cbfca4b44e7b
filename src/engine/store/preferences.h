#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt {

class Storage;

// Everything the game remembers: ints, floats and texts by key. A key holds one value at a time.
class Preferences {
public:
    // Reads what the storage holds; the storage must outlive this. Without one, nothing is kept.
    explicit Preferences(Storage* storage = nullptr);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key that is missing, or holds another kind of value, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string value);

    bool has(std::string_view key) const;
    void deleteAll();

    // Keys that the game can do without, such as what it keeps only to spare a download. When the storage
    // refuses a save, they are given up, and the rest is saved without them.
    void setExpendable(std::vector<std::string> keys);

    // The keys that hold ints, with their values.
    std::map<std::string, int> intKeys() const;

    // Call once a frame: saves half a second after a change, so that a burst of changes is one write.
    void frame();
    // Hands any change to the storage now.
    void save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    bool load(const std::string& document);
    std::string document() const;
    bool giveUpExpendable();

    Storage* storage_;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<std::string> expendable_;
    bool changed_ = false;
    bool warned_ = false;
    int framesSinceChange_ = 0;
};

Preferences& preferences();

}  // namespace tt
