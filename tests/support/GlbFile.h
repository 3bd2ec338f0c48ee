#pragma once

#include "engine/core/Json.h"

#include <cstring>
#include <span>
#include <string>

namespace velmora {

/// Writes small binary glTF files for tests, in the file's own right-handed space.
class GlbFile {
public:
    GlbFile() { json = {{"asset", {{"version", "2.0"}}}, {"buffers", Json::array({Json::object()})}}; }

    /// An accessor of floats, `size` to an element.
    int Floats(std::span<const float> values, int size) {
        static constexpr std::string_view types[] = {"", "SCALAR", "VEC2", "VEC3", "VEC4"};
        return Add(
            std::as_bytes(values),
            {{"componentType", 5126}, {"type", types[size]}, {"count", values.size() / static_cast<size_t>(size)}});
    }

    /// Four normalised bytes to an element.
    int Bytes(std::span<const uint8_t> values) {
        return Add(std::as_bytes(values),
                   {{"componentType", 5121}, {"normalized", true}, {"type", "VEC4"}, {"count", values.size() / 4}});
    }

    int Indices(std::span<const uint16_t> values) {
        return Add(std::as_bytes(values), {{"componentType", 5123}, {"type", "SCALAR"}, {"count", values.size()}});
    }

    /// The file's bytes, as glTF lays them out: a header, then the JSON chunk and the binary chunk, each padded to 4.
    std::string Write() const {
        Json whole = json;
        whole["buffers"][0]["byteLength"] = binary.size();
        std::string text = whole.dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        std::string data = binary;
        data.resize((data.size() + 3) / 4 * 4, '\0');
        std::string file;
        Put(file, 0x46546C67u);
        Put(file, 2u);
        Put(file, static_cast<uint32_t>(12 + 8 + text.size() + 8 + data.size()));
        Chunk(file, text, 0x4E4F534Au);
        Chunk(file, data, 0x004E4942u);
        return file;
    }

    Json json;

private:
    int Add(std::span<const std::byte> bytes, Json accessor) {
        binary.resize((binary.size() + 3) / 4 * 4, '\0');
        json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", bytes.size()}});
        binary.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        accessor["bufferView"] = json["bufferViews"].size() - 1;
        json["accessors"].push_back(accessor);
        return static_cast<int>(json["accessors"].size() - 1);
    }

    static void Put(std::string& file, uint32_t value) {
        char bytes[4];
        std::memcpy(bytes, &value, 4);
        file.append(bytes, 4);
    }

    static void Chunk(std::string& file, const std::string& data, uint32_t type) {
        Put(file, static_cast<uint32_t>(data.size()));
        Put(file, type);
        file += data;
    }

    std::string binary;
};

} // namespace velmora
