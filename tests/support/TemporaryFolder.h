#pragma once

#include "engine/core/Files.h"

#include <cstdlib>

namespace velmora {

/// A new, empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    Path operator/(const Path& name) const { return path / name; }

    Path path;
};

} // namespace velmora
