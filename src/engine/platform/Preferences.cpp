/*
 * Keeps the values in one JSON object in memory, which `Open` fills from the file and the getters
 * read without touching the disk. Setters and deletions mark it changed, and `Save` writes the
 * whole object only when marked.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace velmora::Preferences {
namespace {

Path savedAs;
bool keepFile = false; ///< The file is unreadable and could not be moved.
Json values = Json::object();
bool changed = false;

// Checks every entry before returning, so that a failure leaves `Open` with its empty object
// rather than half a file.
Json Read(const Path& file) {
    const auto text = ReadFile(file);
    if (!text)
        throw JsonError("it cannot be opened");
    Json json = ParseJson(*text);
    JsonReader(json).BeginRecord();
    for (const auto& [key, value] : json.items())
        if (int number = 0; !value.is_string())
            JsonReader(value, key).Value(number);
    return json;
}

void Set(std::string_view key, Json value) {
    // Indexing creates a missing key as null, which differs from any number or string, so a new
    // key counts as a change.
    Json& stored = values[std::string(key)];
    changed |= stored != value;
    stored = std::move(value);
}

} // namespace

void Open(const Path& file) {
    savedAs = file;
    keepFile = changed = false;
    values = Json::object();
    if (file.empty() || !FileExists(file))
        return;
    try {
        values = Read(file);
    } catch (const JsonError& error) {
        // If the file cannot be moved, `Save` refuses to write over it.
        keepFile = !SetFileAside(file, error.what());
    }
}

bool Save() {
    if (!changed || savedAs.empty())
        return true;
    if (keepFile) {
        Log::Alert("cannot save {}: an unreadable file is in its place", savedAs.string());
        return false;
    }
    // A failed write leaves the mark set, so the next `Save` tries again. Invalid UTF-8 is
    // replaced instead of throwing.
    changed = !WriteFileSafely(savedAs, values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    return !changed;
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const auto value = values.find(key);
    return value != values.end() && value->is_number() ? value->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto value = values.find(key);
    return value != values.end() && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    values.clear();
    changed = true;
}

} // namespace velmora::Preferences
