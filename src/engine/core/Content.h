#pragma once

#include "engine/core/Files.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

/// The packaged files, by resource path: "Icon/Coin" and ".png" is Icon/Coin.png in the content folder. A path that
/// would leave the folder names nothing.
namespace velmora::Content {

/// A resource's JSON, and where it is written.
struct Document {
    std::shared_ptr<const nlohmann::ordered_json> json;
    Path file;
    std::string member; ///< Empty when the resource has the file to itself.
};

/// Adds a folder, whose files hide those of the folders before it.
void Mount(const Path& folder);
void UnmountAll();

std::optional<Path> Find(std::string_view resource, std::string_view extension);

/// A packaged file's bytes and where they came from.
struct Packaged {
    Path file;
    std::string bytes;
};
/// None when there is no such file; throws `std::runtime_error`, naming it, when it is there but cannot be read.
std::optional<Packaged> ReadPackaged(std::string_view resource, std::string_view extension);
std::optional<std::string> Read(std::string_view resource, std::string_view extension);
/// The resource paths of the files with this extension in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// "A/B/C" is A/B/C.json, or else member "C" of A/B.json. Throws `JsonError`, naming the file, when that is malformed.
std::optional<Document> FindJson(std::string_view resource);
/// Parsed files are kept until this is called, since many small resources share one.
void ForgetJson();

} // namespace velmora::Content
