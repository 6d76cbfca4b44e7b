#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tt {

// The scene lacks what the code asked of it. The engine reports it at the edge of the call and plays on.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void failAbsent(const char* field);
[[noreturn]] void failIndex(const char* field, int index, int size);
void logBadStoredIndex(const char* field, int index);

// What a Ref can point at. Its generation lives in a slot that outlasts it and moves on when it goes.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    const std::uint32_t* generation() const { return generation_; }

protected:
    ~Referable();

private:
    std::uint32_t* generation_;
};

// A handle that cannot dangle: it tests as absent once its target is gone, and throws if used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = default;
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = target->generation();
        generation_ = *slot_;
    }

    // A field keeps its own name, whatever is assigned to it.
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        slot_ = other.slot_;
        generation_ = other.generation_;
        if (!field_) field_ = other.field_;
        return *this;
    }

    T* orNull() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return orNull() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = orNull();
        if (!target) failAbsent(field_);
        return target;
    }
    bool operator==(const Ref& other) const { return orNull() == other.orNull(); }

    void nameField(const char* field) { field_ = field; }

private:
    T* target_ = nullptr;
    const std::uint32_t* slot_ = nullptr;
    std::uint32_t generation_ = 0;
    const char* field_ = nullptr;
};

// An array that a scene supplies; a bad index is a scene error.
template <class T>
class List {
public:
    List() = default;
    List(std::vector<T> entries) : entries_(std::move(entries)) {}

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool has(int index) const { return index >= 0 && index < size(); }
    T& operator[](int index) { return entries_[checked(index)]; }
    const T& operator[](int index) const { return entries_[checked(index)]; }
    void add(T entry) { entries_.push_back(std::move(entry)); }

    // The store can hold anything: a number from it that is out of range means entry 0.
    int storedIndex(int number) const {
        if (has(number)) return number;
        logBadStoredIndex(field_, number);
        return 0;
    }
    const T& stored(int number) const { return (*this)[storedIndex(number)]; }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void nameField(const char* field) {
        field_ = field;
        if constexpr (requires(T entry) { entry.nameField(field); }) {
            for (T& entry : entries_) entry.nameField(field);
        }
    }

private:
    std::size_t checked(int index) const {
        if (!has(index)) failIndex(field_, index, size());
        return static_cast<std::size_t>(index);
    }

    std::vector<T> entries_;
    const char* field_ = nullptr;
};

class Object;
using Objects = List<Ref<Object>>;

}  // namespace tt
