#pragma once

#include "engine/core/Files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velmora {

/// Makes a file or folder unchangeable, even for a privileged user; false where that is not allowed.
inline bool SetImmutable(const Path& path, bool immutable) {
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    int flags = 0;
    bool done = ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    close(handle);
    return done;
}

/// Takes the flag off again however the test ends, so that the folder can go.
struct Unchangeable {
    explicit Unchangeable(Path target) : path(std::move(target)), placed(SetImmutable(path, true)) {}
    Unchangeable(const Unchangeable&) = delete;
    Unchangeable& operator=(const Unchangeable&) = delete;
    ~Unchangeable() {
        if (placed)
            SetImmutable(path, false);
    }

    Path path;
    bool placed;
};

} // namespace velmora
