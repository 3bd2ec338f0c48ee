/*
 * Puts the draws of one camera into drawing order. `Add` drops what cannot be drawn, and `Sort`
 * measures each item's distance, sorts with `DrawsBefore` and then calls `GroupRepeats`. The
 * grouping works on runs of neighbours, so it relies on that sort having put the opaque items
 * first, queue by queue.
 */
#include "engine/render/RenderList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace velmora {
namespace {

bool IsTransparent(const DrawItem& item) {
    return item.material->IsTransparent();
}

// Two opaque items of one queue tie here whatever their distance or sorting order, which leaves
// `GroupRepeats` free to reorder them.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    const bool transparentA = IsTransparent(a);
    if (transparentA != IsTransparent(b))
        return !transparentA;
    if (!transparentA) {
        const int queueA = a.material->RenderQueue();
        const int queueB = b.material->RenderQueue();
        return queueA < queueB;
    }
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder < b.sortingOrder;
    const int queueA = a.material->RenderQueue();
    const int queueB = b.material->RenderQueue();
    if (queueA != queueB)
        return queueA < queueB;
    // Blending needs what lies behind to be drawn already, so the farther item goes first.
    return a.distance > b.distance;
}

/// Sorts with ties in their old order. The library's stable sort uses a deprecated buffer, and warnings are errors.
template <class T, class Before>
void StableSort(std::vector<T>& values, Before before) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indices, with the lower index winning a tie, so that no two entries compare equal and
    // `std::sort` cannot shuffle them.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return before(values[a], values[b]) || (!before(values[b], values[a]) && a < b);
    });
    std::vector<T> sorted;
    sorted.reserve(values.size());
    for (const size_t index : order)
        sorted.push_back(std::move(values[index]));
    values = std::move(sorted);
}

} // namespace

void RenderList::Add(DrawItem item) {
    if (!item.mesh || !item.material || item.submesh < 0 || item.submesh >= item.mesh->SubmeshCount())
        return;
    // Three instances give a count of 3. Without instances the caller's own count stands, and zero
    // or less drops the item.
    if (!item.instances.empty())
        item.instanceCount = static_cast<int>(item.instances.size());
    if (item.instanceCount > 0)
        items.push_back(item);
}

void RenderList::Sort(Vec3 cameraPosition, Vec3 cameraForward, bool orthographic) {
    for (DrawItem& item : items) {
        const Vec3 center = MultiplyPoint(item.model, item.mesh->Bounds().Center());
        // With the camera at the origin looking along +z, a centre at (3, 0, 4) is 4 away when
        // orthographic and 5 in perspective.
        item.distance =
            orthographic ? glm::dot(center - cameraPosition, cameraForward) : glm::length(center - cameraPosition);
    }
    StableSort(items, DrawsBefore);
    GroupRepeats();
}

// Brings equal opaque draws of a queue together, in the order in which each first came, so that they can share a draw.
void RenderList::GroupRepeats() {
    auto start = items.begin();
    while (start != items.end() && !IsTransparent(*start)) {
        const int queue = start->material->RenderQueue();
        const auto end = std::find_if(start, items.end(), [queue](const DrawItem& item) {
            return IsTransparent(item) || item.material->RenderQueue() != queue;
        });
        // A new key gets the number of groups so far as its rank, and a known key keeps its own: A
        // B A C ranks as 0 1 0 2 and ends as A A B C.
        std::map<std::tuple<const Material*, const Mesh*, int>, size_t> groups;
        std::vector<std::pair<size_t, DrawItem>> ranked;
        for (auto item = start; item != end; ++item)
            ranked.emplace_back(
                groups.try_emplace({item->material, item->mesh, item->submesh}, groups.size()).first->second, *item);
        StableSort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
        std::transform(ranked.begin(), ranked.end(), start, [](const auto& entry) { return entry.second; });
        start = end;
    }
}

} // namespace velmora
