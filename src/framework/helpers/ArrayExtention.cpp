/*
 * Answers membership and element-by-element comparison for lists of object references. A null list
 * makes either answer false, even when both lists are null.
 */
#include "framework/helpers/ArrayExtention.h"

namespace velmora::ArrayExtention {

bool ArrayContains(const std::vector<Ref<SceneObject>>* array, const SceneObject* value) {
    if (!array || !value)
        return false;
    return std::any_of(array->begin(), array->end(), [value](const Ref<SceneObject>& item) { return item == value; });
}

bool ArrayEqual(const std::vector<Ref<SceneObject>>* array1, const std::vector<Ref<SceneObject>>* array2) {
    if (!array1 || !array2 || array1->size() != array2->size())
        return false;
    // Order matters, and so does the side: {null, A} equals {B, A}, but {B, A} does not equal
    // {null, A}.
    for (size_t index = 0; index < array1->size(); ++index)
        if ((*array1)[index] && (*array1)[index] != (*array2)[index])
            return false;
    return true;
}

} // namespace velmora::ArrayExtention
