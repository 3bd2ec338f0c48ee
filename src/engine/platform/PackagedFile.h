#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The bytes of a file shipped with the game, by its path inside the content folder, such as
/// "store/remoteconfig.plist". None when it is missing, unreadable, or the path would leave the folder.
std::optional<std::string> ReadPackagedFile(std::string_view path);

} // namespace velmora
