#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <numeric>
#include <optional>
#include <vector>

/// Picks from lists and dictionaries. A missing list is a null pointer, and "no list" an empty optional.
namespace velmora::ArrayExtention {

template <class T>
T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T RandomObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

/// `count` elements in the order drawn; without repeats, none when the list is too short.
template <class T>
std::optional<std::vector<T>> RandomListObject(const std::vector<T>* oldList, int count, bool repeatRandom) {
    if (!oldList || oldList->empty() || (!repeatRandom && count > static_cast<int>(oldList->size())))
        return std::nullopt;
    std::vector<size_t> pool(oldList->size());
    std::iota(pool.begin(), pool.end(), size_t{0});
    std::vector<T> picks;
    for (int pick = 0; pick < count; ++pick) {
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        picks.push_back((*oldList)[*drawn]);
        if (!repeatRandom)
            pool.erase(drawn);
    }
    return picks;
}

template <class Key, class Value, class Order>
std::vector<Key> KeysOf(const std::map<Key, Value, Order>& dictionary) {
    std::vector<Key> keys;
    for (const auto& entry : dictionary)
        keys.push_back(entry.first);
    return keys;
}

template <class Key, class Value, class Order>
Key RandomObjectKey(const std::map<Key, Value, Order>& dictionary) {
    return RandomObject(KeysOf(dictionary));
}

template <class Key, class Value, class Order>
std::optional<std::vector<Key>> RandomObjectKey(const std::map<Key, Value, Order>& dictionary, int count,
                                                bool repeatRandom) {
    const std::vector<Key> keys = KeysOf(dictionary);
    return RandomListObject(&keys, count, repeatRandom);
}

/// What only one of the two lists holds: the first's elements, then the second's, duplicates as they occur.
template <class T>
std::vector<T> Diff(const std::vector<T>& array1, const std::vector<T>& array2) {
    const auto missingFrom = [](const std::vector<T>& list, const T& value) {
        return std::find(list.begin(), list.end(), value) == list.end();
    };
    std::vector<T> difference;
    std::copy_if(array1.begin(), array1.end(), std::back_inserter(difference),
                 [&](const T& value) { return missingFrom(array2, value); });
    std::copy_if(array2.begin(), array2.end(), std::back_inserter(difference),
                 [&](const T& value) { return missingFrom(array1, value); });
    return difference;
}

/// A destroyed object counts as null, and null is never contained.
bool ArrayContains(const std::vector<Ref<SceneObject>>* array, const SceneObject* value);
/// Null entries of the first list match anything.
bool ArrayEqual(const std::vector<Ref<SceneObject>>* array1, const std::vector<Ref<SceneObject>>* array2);

/// The array itself when its length fits, otherwise a new one of default elements.
template <class T>
std::vector<T> EnsureLength(const std::vector<T>* array, size_t desiredLength, bool ensureAtLeast) {
    const bool fits = array && (ensureAtLeast ? array->size() >= desiredLength : array->size() == desiredLength);
    return fits ? *array : std::vector<T>(desiredLength);
}

} // namespace velmora::ArrayExtention
