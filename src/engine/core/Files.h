#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using Path = std::filesystem::path;

/// True unless the file is known to be absent, so that one which cannot be reached is not taken for missing.
bool FileExists(const Path& path);
/// None unless it is a regular file and could be read whole.
std::optional<std::string> ReadFile(const Path& path);

/// Writes every file that is saved. After a crash or a failure the file holds either its old bytes or the new ones; a
/// failure is reported on standard error.
bool WriteFileSafely(const Path& path, std::string_view bytes);

/// Moves an unreadable file to "<name>.bad", numbered if that exists, and says so on standard error. If this fails the
/// caller must not write over the file.
bool SetFileAside(const Path& path, std::string_view reason);

/// Where the program's packaged files lie: share/velmora beside its own folder.
Path SharedFolder();

} // namespace velmora
