#pragma once

#include "engine/core/Files.h"

/// Small values that outlast a run: one flat JSON object of integers and strings. A key that holds the other kind
/// reads as missing. Changes reach the file at `Save`, and when the engine pauses or stops.
namespace velmora::Preferences {

/// Starts from this file, setting it aside if it is unreadable. With an empty path the values last for the run only.
void Open(const Path& file);
bool Save();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

} // namespace velmora::Preferences
