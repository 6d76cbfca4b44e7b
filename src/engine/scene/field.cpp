/*
 * Turns values of a scene's data into typed C++ values. The read overloads check a value's kind,
 * mostly through number, text and items, before they use it. A mismatch ends in fail, which throws
 * a SceneError with the owner's path and the trail of keys, so nothing after a failed check runs.
 */
#include "engine/scene/field.h"

#include <charconv>

#include "engine/scene/scene_builder.h"

namespace tt {
namespace {

using Kind = Value::Kind;

// Reads between `least` and all of the numbers of `out`.
void readNumbers(const Field& field, std::initializer_list<float*> out, std::size_t least) {
    const auto& items = field.items(Kind::List);
    if (items.size() < least || items.size() > out.size()) field.fail("has the wrong count of numbers");
    // Numbers that the list leaves out keep their old values: [1, 2] read into a Vec3 changes x
    // and y but not z.
    for (std::size_t i = 0; i < items.size(); ++i) *out.begin()[i] = field.item(items[i]).number();
}

}  // namespace

float Field::number() const {
    if (!is(Kind::Number)) fail("should be a number");
    return static_cast<float>(value_.number);
}

const std::string& Field::text() const {
    if (!is(Kind::Text)) fail("should be a text");
    return value_.text;
}

const std::vector<Value>& Field::items(Kind kind) const {
    if (!is(kind)) fail(kind == Kind::List ? "should be a list" : "should be a record");
    return value_.items;
}

Object& Field::object() const {
    return builder_.objectAt(*this, text());
}

Objects Field::childrenOfPath() const {
    return builder_.objectAt(*this, std::string_view(text()).substr(0, text().size() - 2)).children();
}

std::string Field::trail() const {
    if (!outer_) return value_.key;
    const std::string outer = outer_->trail();
    // The index comes from the item's address, so value_ must be the list's own element and not a
    // copy; the third entry of "sacks" gives "sacks[2]".
    if (outer_->is(Kind::List))
        return outer + "[" + std::to_string(&value_ - outer_->value_.items.data()) + "]";
    return outer.empty() ? value_.key : outer + "." + value_.key;
}

void Field::fail(const std::string& problem) const {
    throw SceneError(owner_.path() + ", " + trail() + ": " + problem);
}

void read(const Field& field, bool& out) {
    if (!field.is(Kind::Flag)) field.fail("should be true or false");
    out = field.value().number != 0;
}

void read(const Field& field, int& out) {
    field.number();
    out = static_cast<int>(field.value().number);
    // The cast drops a fraction, so 2.5 becomes 2, differs from the source and fails.
    if (out != field.value().number) field.fail("should be a whole number");
}

void read(const Field& field, float& out) {
    out = field.number();
}

void read(const Field& field, std::string& out) {
    out = field.text();
}

void read(const Field& field, Vec2& out) {
    if (field.is(Kind::Number)) {
        out = Vec2(field.number());
    } else {
        readNumbers(field, {&out.x, &out.y}, 2);
    }
}

void read(const Field& field, Vec3& out) {
    if (field.is(Kind::Number)) {
        out = Vec3(field.number());
    } else {
        readNumbers(field, {&out.x, &out.y, &out.z}, 2);
    }
}

void read(const Field& field, Color& out) {
    if (field.is(Kind::List)) return readNumbers(field, {&out.r, &out.g, &out.b, &out.a}, 3);

    // Six digits get a full alpha: "#ffd23f" becomes "#ffd23fff", and the shifts below then give
    // 255, 210, 63 and 255, each divided by 255.
    const std::string digits = field.text().size() == 7 ? field.text() + "ff" : field.text();
    const char* end = digits.data() + digits.size();
    std::uint32_t packed = 0;
    // The length is tested first, so the indexing stays in range; a parse that stops before the
    // end has met something other than a hex digit.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, packed, 16).ptr != end) {
        field.fail("should be a colour like #ffd23f");
    }
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

void read(const Field& field, Template& out) {
    out = field.builder().templateNamed(field);
}

}  // namespace tt
