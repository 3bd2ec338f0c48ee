#pragma once

#include "engine/core/Fields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velmora {

using Json = nlohmann::ordered_json;

/// What is wrong with a file, and where in it: "steps[2].lines: expected a list".
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws `JsonError`.
Json ParseJson(std::string_view text);

/// Fills fields from JSON. A value of the wrong type throws a `JsonError` that names the field.
class JsonReader : public Fields {
public:
    /// `where` is the value's own place in its file, for messages.
    explicit JsonReader(const Json& json, std::string where = {});

    /// Makes keys that no field asks for an error from now on. The game passes over them; its tests hunt for typos.
    static void RefuseUnknownKeys(bool refuse);

    void Require(bool condition, std::string_view name, std::string_view problem) override;
    bool EnterField(std::string_view name) override;
    bool EnterItem(size_t index) override;
    void Leave() override;
    void Value(bool& value) override;
    void Value(int& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Value(Color& value) override;
    /// A single number stands for all the elements.
    void Tuple(std::span<float> values) override;
    void Choice(int& value, std::span<const std::string_view> names) override;
    void BeginRecord() override;
    void EndRecord() override;
    bool List(size_t& size) override;
    void Keys(std::vector<std::string>& keys) override;
    void Presence(bool& present) override;

    const Json& Current() const { return *trail.back().value; }
    /// The place of the current value, such as "steps[2].lines".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Place {
        const Json* value = nullptr;
        std::string_view name; ///< Empty for a list's item.
        size_t index = 0;
        std::vector<const Json*> visited;
    };

    float Number(const Json& json) const;

    std::string origin;
    std::vector<Place> trail;
};

/// Turns fields into JSON, in the order in which they are listed.
class JsonWriter : public Fields {
public:
    const Json& Result() const { return result; }

    bool EnterField(std::string_view name) override;
    bool EnterItem(size_t index) override;
    void Leave() override { trail.pop_back(); }
    void Value(bool& value) override { Current() = value; }
    void Value(int& value) override { Current() = value; }
    void Value(float& value) override;
    void Value(std::string& value) override { Current() = value; }
    void Value(Color& value) override;
    void Tuple(std::span<float> values) override;
    void Choice(int& value, std::span<const std::string_view> names) override;
    void BeginRecord() override { Current() = Json::object(); }
    bool List(size_t& size) override;

protected:
    Json& Current() { return trail.empty() ? result : *trail.back(); }

private:
    Json result;
    std::vector<Json*> trail;
};

/// Throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value) {
    JsonReader reader(json);
    Visit(reader, value);
}

template <class T>
Json ToJson(T& value) {
    JsonWriter writer;
    Visit(writer, value);
    return writer.Result();
}

} // namespace velmora
