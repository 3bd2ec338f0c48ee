/*
 * Reads, replaces and sets aside whole files. Saving goes through a temporary neighbour, which is
 * written and flushed in full before a rename puts it in the place of the old file. Inside,
 * failures travel as std::system_error. The public functions for saving and setting aside turn
 * them into a log alert and a false result, while reading just yields nothing.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Wrap the system call itself in this, so that errno still belongs to that call when it is read.
template <class Result>
Result Checked(Result result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open file whose operations throw when they fail.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : handle(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(handle); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take only some of the bytes, so the loop goes on with the rest. A
            // call interrupted by a signal took none and is simply repeated.
            const ssize_t written = write(handle, bytes.data(), bytes.size());
            if (written >= 0 || errno != EINTR)
                bytes.remove_prefix(static_cast<size_t>(Checked(written)));
        }
    }
    void Sync() const { Checked(fsync(handle)); }

private:
    int handle;
};

void Replace(const Path& path, const Path& temporary, std::string_view bytes) {
    // Made absolute first because a bare name such as "a.json" has an empty parent path, which can
    // be neither created nor opened.
    const Path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(bytes);
    // Must come before the rename, or a crash could leave the new name on contents that never
    // reached the disk.
    file.Sync();
    Checked(rename(temporary.c_str(), path.c_str()));
    // The rename is an entry in the folder, so the folder is flushed too.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace

bool FileExists(const Path& path) {
    std::error_code error;
    // A failed lookup gives a type other than not_found and so counts as existing, as does a link
    // whose target is gone.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<std::string> ReadFile(const Path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size promised, as when the file has just shrunk, counts as
    // failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool WriteFileSafely(const Path& path, std::string_view bytes) {
    const Path temporary = path.string() + ".tmp";
    try {
        Replace(path, temporary, bytes);
        return true;
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        Log::Alert("cannot save {}: {}", path.string(), error.code().message());
        return false;
    }
}

bool SetFileAside(const Path& path, std::string_view reason) {
    std::error_code error;
    Path aside = path.string() + ".bad";
    // With "a.bad" and "a.bad.1" taken, this settles on "a.bad.2". The search matters because a
    // rename would replace an older copy.
    for (int number = 1; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.bad.{}", path.string(), number);
    fs::rename(path, aside, error);
    if (error)
        Log::Alert("cannot read {} ({}), nor move it aside: {}", path.string(), reason, error.message());
    else
        Log::Alert("cannot read {} ({}); it is kept as {}", path.string(), reason, aside.filename().string());
    return !error;
}

Path SharedFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "velmora";
}

} // namespace velmora
