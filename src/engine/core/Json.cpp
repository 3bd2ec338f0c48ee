/*
 * Moves values between C++ fields and JSON, with a reader and a writer that answer the same Fields
 * calls. Each keeps a trail from the root to the current value: entering a field or an item pushes
 * a place, and Leave pops it, so the two must stay paired. The reader also uses its trail to name
 * the faulty spot in errors, which are all thrown as JsonError. The writer creates values as it
 * enters them.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <limits>

namespace velmora {
namespace {

bool refuseUnknownKeys = false;

/// The double that prints as the float does, so that 0.1f is written as 0.1.
double Shortest(float value) {
    // A plain cast of 0.1f would be written as 0.10000000149011612. Infinities and NaN have no
    // JSON text, so callers must screen them out.
    return Json::parse(fmt::format("{}", value), nullptr, false).get<double>();
}

} // namespace

Json ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so a bottomless file would overflow the stack.
    constexpr int deepest = 200;
    // Called by the parser as it goes, so nesting is stopped before a deep tree is built. Its
    // JsonError is not a Json::exception and passes the handler below unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest)
            throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed tag, up to the first space. Without a space, find gives
        // npos, adding one wraps to 0, and the whole message stays.
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }
}

// Only a pointer to the JSON is kept, so it must outlive the reader and stay unchanged meanwhile.
JsonReader::JsonReader(const Json& json, std::string where) : origin(std::move(where)), trail{{&json}} {}

void JsonReader::RefuseUnknownKeys(bool refuse) {
    refuseUnknownKeys = refuse;
}

void JsonReader::Require(bool condition, std::string_view name, std::string_view problem) {
    if (condition)
        return;
    // The field may be absent from the JSON, so its name is pushed with the parent's value just to
    // make the message point at it. Nothing pops it, because Fail throws.
    trail.push_back({&Current(), name});
    Fail(problem);
}

// On false the trail is untouched, so only a true result needs a Leave.
bool JsonReader::EnterField(std::string_view name) {
    const auto member = Current().find(name);
    if (member == Current().end())
        return false;
    // Noted on the parent, so this must precede the push. The pushed name views the key stored in
    // the JSON, not the argument, which may be shorter-lived.
    trail.back().visited.push_back(&*member);
    trail.push_back({&*member, member.key()});
    return true;
}

bool JsonReader::EnterItem(size_t index) {
    // The index must lie below the size that List gave, as this operator does not check it on a
    // const array.
    trail.push_back({&Current()[index], {}, index});
    return true;
}

void JsonReader::Leave() {
    trail.pop_back();
}

void JsonReader::Value(bool& value) {
    if (!Current().is_boolean())
        Fail("expected true or false");
    value = Current().get<bool>();
}

void JsonReader::Value(int& value) {
    if (!Current().is_number_integer())
        Fail("expected a whole number");
    // A double holds every int exactly, so 3000000000 is refused here instead of wrapping in the
    // cast.
    const auto number = Current().get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail("the number is out of range");
    value = static_cast<int>(number);
}

void JsonReader::Value(float& value) {
    value = Number(Current());
}

void JsonReader::Value(std::string& value) {
    if (!Current().is_string())
        Fail("expected a text");
    value = Current().get<std::string>();
}

void JsonReader::Value(Color& value) {
    const Json& json = Current();
    if (json.is_array() && (json.size() == 3 || json.size() == 4))
        value = {Number(json[0]), Number(json[1]), Number(json[2]), json.size() == 4 ? Number(json[3]) : 1.f};
    else if (const auto color = json.is_string() ? Color::FromHex(json.get<std::string>()) : std::nullopt)
        value = *color;
    else
        Fail("expected a colour: #RRGGBB, #RRGGBBAA or [r, g, b, a]");
}

void JsonReader::Tuple(std::span<float> values) {
    const Json& json = Current();
    if (!json.is_number() && !(json.is_array() && json.size() == values.size()))
        Fail(fmt::format("expected {} numbers", values.size()));
    // For three elements, a plain 2 gives 2, 2, 2.
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = Number(json.is_array() ? json[index] : json);
}

void JsonReader::Choice(int& value, std::span<const std::string_view> names) {
    // Anything but a string becomes the empty name, which is refused even though `names` may hold
    // empty entries for unused numbers. The position found is the value: with "Off", "" and "On",
    // the text "On" gives 2.
    const std::string name = Current().is_string() ? Current().get<std::string>() : "";
    if (const auto found = std::ranges::find(names, name); found != names.end() && !name.empty()) {
        value = static_cast<int>(found - names.begin());
        return;
    }
    std::string problem = "expected one of";
    for (const std::string_view choice : names)
        if (!choice.empty())
            problem += fmt::format(" \"{}\"", choice);
    Fail(problem);
}

void JsonReader::BeginRecord() {
    if (!Current().is_object())
        Fail("expected an object");
}

void JsonReader::EndRecord() {
    if (!refuseUnknownKeys)
        return;
    const auto& visited = trail.back().visited;
    // Members are matched by address with those that EnterField noted. By now the nested places
    // have been popped, so the back of the trail is this record again.
    for (const auto& [key, value] : Current().get_ref<const Json::object_t&>())
        Require(std::ranges::find(visited, &value) != visited.end(), key, "there is no such field");
}

bool JsonReader::List(size_t& size) {
    if (!Current().is_array())
        Fail("expected a list");
    size = Current().size();
    return true;
}

void JsonReader::Keys(std::vector<std::string>& keys) {
    keys.clear();
    for (const auto& member : Current().items())
        keys.push_back(member.key());
}

void JsonReader::Presence(bool& present) {
    present = !Current().is_null();
}

std::string JsonReader::Where() const {
    std::string where = origin;
    // The first place is the root, which `origin` already describes. An origin that ends in a
    // space is a prefix and takes no dot after it.
    for (const Place& place : std::span(trail).subspan(1)) {
        if (place.name.empty())
            where += fmt::format("[{}]", place.index);
        else
            where += fmt::format("{}{}", where.empty() || where.ends_with(' ') ? "" : ".", place.name);
    }
    return where;
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string where = Where();
    throw JsonError(fmt::format("{}{}{}", where, where.empty() || where.ends_with(' ') ? "" : ": ", problem));
}

float JsonReader::Number(const Json& json) const {
    if (!json.is_number())
        Fail("expected a number");
    const auto number = json.get<double>();
    // Checked before the cast, since a float cannot hold a value such as 1e39.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("the number is out of range");
    return static_cast<float>(number);
}

bool JsonWriter::EnterField(std::string_view name) {
    // Indexing a null value makes it an object, and a new key starts as null. Adding a key may
    // move its siblings in memory, so leave one field before entering the next.
    trail.push_back(&Current()[std::string(name)]);
    return true;
}

bool JsonWriter::EnterItem(size_t index) {
    trail.push_back(&Current()[index]);
    return true;
}

void JsonWriter::Value(float& value) {
    // JSON has no infinity or NaN. A null in their place would be refused by the reader, so 0 is
    // written.
    Current() = std::isfinite(value) ? Shortest(value) : 0.0;
}

void JsonWriter::Value(Color& value) {
    Vec4 channels = value.ToVec4();
    // Hex is used only if it reads back as exactly the same colour; otherwise the channels are
    // written as numbers to lose nothing.
    if (Color::FromHex(value.ToHex()) == value)
        Current() = value.ToHex();
    else
        Visit(*this, channels);
}

void JsonWriter::Tuple(std::span<float> values) {
    std::vector<float> items(values.begin(), values.end());
    Visit(*this, items);
}

void JsonWriter::Choice(int& value, std::span<const std::string_view> names) {
    // The value must be an index into `names`, or this reads past its end.
    Current() = names[static_cast<size_t>(value)];
}

bool JsonWriter::List(size_t& /*size*/) {
    // Unlike the reader, this leaves `size` alone and returns false; items are then added by
    // EnterItem.
    Current() = Json::array();
    return false;
}

} // namespace velmora
