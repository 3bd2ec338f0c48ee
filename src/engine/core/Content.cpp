/*
 * Resolves resource paths against a list of mounted folders, where the first folder that has the
 * file wins. `Find` does the lookup that the reading functions and `FindJson` build on, while
 * `List` walks the folders itself. Parsed JSON is cached by file path and shared with callers, so
 * documents they hold outlive `ForgetJson`. The folders and the cache are globals without a lock.
 */
#include "engine/core/Content.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace velmora::Content {
namespace {

namespace fs = std::filesystem;

std::vector<Path> folders; ///< Newest first.
std::map<Path, std::shared_ptr<const Json>> parsed;

// Compares whole path elements: "a..b" passes, while "a/../b" is refused although it would end up
// inside. A NUL is refused because the system would end the file name there and lose the
// extension.
bool StaysInside(std::string_view resource) {
    const Path path(resource);
    return path.is_relative() && resource.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::shared_ptr<const Json> Parse(const Path& file) {
    // Creates an empty entry at once. If reading or parsing fails it stays null, so the next call
    // tries the file again.
    auto& json = parsed[file];
    if (json)
        return json;
    try {
        const auto text = ReadFile(file);
        if (!text)
            throw JsonError("cannot be read");
        return json = std::make_shared<const Json>(ParseJson(*text));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

void Mount(const Path& folder) {
    folders.insert(folders.begin(), folder);
}

void UnmountAll() {
    folders.clear();
    ForgetJson();
}

std::optional<Path> Find(std::string_view resource, std::string_view extension) {
    if (!StaysInside(resource))
        return std::nullopt;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    for (const Path& folder : folders)
        if (Path file = folder / fmt::format("{}{}", resource, extension); fs::is_regular_file(file, error))
            return file;
    return std::nullopt;
}

std::optional<Packaged> ReadPackaged(std::string_view resource, std::string_view extension) {
    auto file = Find(resource, extension);
    if (!file)
        return std::nullopt;
    auto bytes = ReadFile(*file);
    if (!bytes)
        throw std::runtime_error(file->string() + " cannot be read");
    return Packaged{std::move(*file), std::move(*bytes)};
}

std::optional<std::string> Read(std::string_view resource, std::string_view extension) {
    const auto file = Find(resource, extension);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // The set sorts the paths and merges a resource that several folders hold. A folder missing
    // from one root gives an empty walk.
    std::set<std::string> resources;
    std::error_code error;
    for (const Path& root : folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
            if (entry.path().extension() == extension)
                resources.insert(entry.path().lexically_relative(root).replace_extension().string());
    return {resources.begin(), resources.end()};
}

std::optional<Document> FindJson(std::string_view resource) {
    if (const auto file = Find(resource, ".json"))
        return Document{Parse(*file), *file};

    // Only the last part can be a member: "Shop/Items/Sword" looks for "Sword" in Shop/Items.json
    // and goes no further up.
    const size_t slash = resource.rfind('/');
    const auto file = slash == std::string_view::npos ? std::nullopt : Find(resource.substr(0, slash), ".json");
    if (!file)
        return std::nullopt;
    const auto whole = Parse(*file);
    const auto member = whole->find(resource.substr(slash + 1));
    if (member == whole->end())
        return std::nullopt;
    // The pointer aims at the member but shares ownership of the whole parsed file, so the member
    // stays valid after the cache is cleared.
    return Document{{whole, &*member}, *file, member.key()};
}

void ForgetJson() {
    parsed.clear();
}

} // namespace velmora::Content
