/*
 * Keeps a map of typed values in memory and mirrors it to a Storage as one JSON document. The
 * constructor fills the map from the storage; the setters all go through set(), which marks the
 * map as changed only when a value differs. frame(), called regularly, and the destructor lead to
 * save(), the one place that writes the document and clears the mark.
 */
#include "engine/store/preferences.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/storage.h"

namespace tt {
namespace {

constexpr int kFramesBeforeSaving = 30;

}  // namespace

Preferences::Preferences(Storage* storage) : storage_(storage) {
    const auto document = storage_ ? storage_->read() : std::nullopt;
    // load() can fail halfway, with earlier entries already in the map, so these are dropped: a
    // bad document yields an empty map, never part of one.
    if (document && !load(*document)) {
        values_.clear();
        storage_->setAside();
    }
}

Preferences::~Preferences() {
    save();
}

// There is no conversion between kinds: after setInt("a", 1), getFloat("a", 2) finds an int where
// it wants a float and returns 2.
template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Preferences::getText(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Preferences::set(std::string_view key, Value value) {
    // A new key starts as the int 0, the variant's default. Without the isNew test, a first
    // setInt(key, 0) would look like no change and would not be saved.
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed_ = true;
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, std::isfinite(value) ? value : 0.0f);  // JSON cannot hold the others
}

void Preferences::setText(std::string_view key, std::string value) {
    set(key, std::move(value));
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::deleteAll() {
    if (!values_.empty()) changed_ = true;
    values_.clear();
}

std::map<std::string, int> Preferences::intKeys() const {
    std::map<std::string, int> keys;
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) keys.emplace(key, *number);
    }
    return keys;
}

void Preferences::frame() {
    // The count is not restarted by further changes, so a value that changes on every frame is
    // still saved on the 30th.
    if (changed_ && ++framesSinceChange_ >= kFramesBeforeSaving) save();
}

void Preferences::setExpendable(std::vector<std::string> keys) {
    expendable_ = std::move(keys);
}

void Preferences::save() {
    // Each step runs only if the one before it failed: write everything, write again without the
    // expendable keys, then warn, once in this object's life.
    if (changed_ && storage_ && !storage_->write(document()) &&
        !(giveUpExpendable() && storage_->write(document())) && !std::exchange(warned_, true)) {
        warn("Progress cannot be saved: the device's storage is full");
    }
    // Cleared after a refused write too, so the next attempt waits for another change instead of
    // coming every 30 frames.
    changed_ = false;
    framesSinceChange_ = 0;
}

std::string Preferences::document() const {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // A text with broken UTF-8 is written with replacement characters. The default handler would
    // throw, and save() also runs in the destructor.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Returns whether there was any to give up.
bool Preferences::giveUpExpendable() {
    // The keys leave the map itself, so they read as their fallback from then on, until they are
    // set again.
    return std::erase_if(values_, [this](const auto& entry) {
               return std::find(expendable_.begin(), expendable_.end(), entry.first) != expendable_.end();
           }) > 0;
}

bool Preferences::load(const std::string& document) {
    const auto entries = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text parses to a discarded value, which is no object either,
    // so one test covers both cases.
    if (!entries.is_object()) return false;

    for (const auto& [key, value] : entries.items()) {
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            // dump() writes the float 2 as 2.0, so it is read back as a float and keeps its kind.
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace tt
