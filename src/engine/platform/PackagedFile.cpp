/*
 * Hands the path to `Content::Read` and returns its answer unchanged.
 */
#include "engine/platform/PackagedFile.h"

#include "engine/core/Content.h"

namespace velmora {

std::optional<std::string> ReadPackagedFile(std::string_view path) {
    return Content::Read(path, "");
}

} // namespace velmora
