/*
 * Parses a property list with libplist and copies it into a JSON tree, recursing through
 * dictionaries and arrays. The plist tree lives only until the copy is done, so nothing in the
 * result may point into it. Node types without a case of their own become null.
 */
#include "engine/core/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace velmora::PropertyList {
namespace {

nlohmann::json ToJson(plist_t node);

nlohmann::json DictionaryToJson(plist_t node) {
    nlohmann::json object = nlohmann::json::object();
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        // The end shows as a null value. The key is a copy that must be freed on either path, but
        // the value still belongs to the dictionary and must not be freed here.
        plist_dict_next_item(node, iter, &key, &value);
        if (!value) {
            std::free(key);
            break;
        }
        object[key] = ToJson(value);
        std::free(key);
    }
    // The iterator is a plain allocation that the caller owns.
    std::free(iter);
    return object;
}

nlohmann::json ArrayToJson(plist_t node) {
    nlohmann::json array = nlohmann::json::array();
    for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
        array.push_back(ToJson(plist_array_get_item(node, i)));
    return array;
}

nlohmann::json ToJson(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: return DictionaryToJson(node);
    case PLIST_ARRAY: return ArrayToJson(node);
    case PLIST_STRING: {
        uint64_t length = 0;
        // This points into the node, so the characters are copied into a string below. Taking the
        // length along keeps any zero bytes inside the text.
        const char* text = plist_get_string_ptr(node, &length);
        return std::string(text, length);
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return value;
    }
    case PLIST_REAL: {
        double value = 0.0;
        plist_get_real_val(node, &value);
        return value;
    }
    default: return nullptr;
    }
}

} // namespace

std::optional<nlohmann::json> Parse(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    // Failure shows as a root that is still null, so the returned code is not needed.
    if (!root)
        return std::nullopt;
    // Freeing the root frees its whole tree, also if the conversion throws. The JSON is complete
    // before this runs.
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, &plist_free);
    return ToJson(root);
}

} // namespace velmora::PropertyList
