/*
 * Parses the bytes into a libplist tree, then walks it recursively to build a separate JSON value.
 * `Convert` picks the conversion by node type and calls itself for arrays, while dictionaries go
 * through `ConvertDictionary`, which calls back for each value. Errors leave as `JsonError`, and
 * the owning pointers release the library's memory on that way out too.
 */
#include "engine/platform/PropertyList.h"

#include "engine/core/Digest.h"

#include <plist/plist.h>

#include <memory>

namespace velmora {
namespace {

/// Seconds from 1970 to 2001, where the property list's dates begin.
constexpr int64_t dateEpoch = 978307200;
/// A list nested deeper than this is taken as hostile.
constexpr int deepest = 64;

Json Convert(plist_t node, int depth);

Json ConvertDictionary(plist_t node, int depth) {
    Json object = Json::object();
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    // The iterator is the caller's to free, also when a nested value throws.
    const std::unique_ptr<void, decltype(&std::free)> ending(iterator, &std::free);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator, &key, &value);
        // A null key marks the end of the dictionary.
        if (!key)
            break;
        // The key is a copy that must be freed; the value still belongs to the tree and must not
        // be.
        const std::unique_ptr<char, decltype(&std::free)> owned(key, &std::free);
        object[key] = Convert(value, depth + 1);
    }
    return object;
}

Json Convert(plist_t node, int depth) {
    // The root has depth 0, so depth 64 still passes and 65 throws, which bounds the recursion.
    if (depth > deepest)
        throw JsonError("the property list is nested too deeply");
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: return ConvertDictionary(node, depth);
    case PLIST_ARRAY: {
        Json array = Json::array();
        for (uint32_t index = 0; index < plist_array_get_size(node); ++index)
            array.push_back(Convert(plist_array_get_item(node, index), depth + 1));
        return array;
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    // For example, -5 is held as 2^64 - 5, and the cast brings back -5.
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative numbers are kept in two's complement.
        return static_cast<int64_t>(value);
    }
    case PLIST_REAL: {
        double value = 0.0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        const std::unique_ptr<char, decltype(&std::free)> owned(value, &std::free);
        return value ? std::string(value) : std::string();
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t size = 0;
        plist_get_data_val(node, &bytes, &size);
        const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
        // The size is passed along because the data may contain zero bytes.
        return Digest::Base64Encode({bytes, static_cast<size_t>(size)});
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // A stored 86400 gives 978393600; the fraction of a second is dropped.
        return dateEpoch + seconds;
    }
    default: throw JsonError("the property list holds a value of an unknown kind");
    }
}

} // namespace

Json ReadPropertyList(std::string_view bytes) {
    plist_t root = nullptr;
    // The parser takes a 32-bit size, so longer input is refused before the cast could cut it
    // short.
    if (!bytes.empty() && bytes.size() < UINT32_MAX)
        plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root)
        throw JsonError("it is not a property list");
    const std::unique_ptr<void, decltype(&plist_free)> ending(root, &plist_free);
    return Convert(root, 0);
}

} // namespace velmora
