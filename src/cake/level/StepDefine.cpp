/*
 * Chooses a step's items by its kind and works out which of them a guide line prefers. Lookups
 * share one list, built on first use and then kept, so later changes to the authored lists do not
 * show in it. A line's own preference is tried before the step's, and the typed getters then
 * narrow the item to the class the caller wants.
 */
#include "cake/level/StepDefine.h"

namespace velmora {
namespace {

template <class T>
SelectableItems AsItems(const std::vector<AssetRef<T>>& items) {
    return {items.begin(), items.end()};
}

} // namespace

void StepDefine::Describe(Fields& fields) {
    fields("stepType", stepType);
    fields("lines", lines);
    fields("objectPrefabs", objectPrefabs);
    fields("placementScale", placementScale);
    fields("sectionDefineAsset", sectionDefineAsset);
    fields("matetials", matetials);
    fields("squeezes", squeezes);
    fields("placements", placements);
    fields("sprinkeles", sprinkeles);
    fields("paintColors", paintColors);
    fields("decals", decals);
    fields("sprinkleType", sprinkleType);
    fields("preferredIndex", preferredIndex);
    fields("needShowPaintArea", needShowPaintArea);
    fields("isPainAreaOverAll", isPainAreaOverAll);
}

const SelectableItems* StepDefine::SelectItems() const {
    // The kind is read only while no list is kept, so stepType and the authored lists must be
    // filled before the first call. A kind whose authored list is empty still gives an empty list,
    // not null.
    if (!selectItems) {
        switch (stepType) {
        case StepType::Placement: selectItems = AsItems(placements); break;
        case StepType::Squeeze: selectItems = AsItems(squeezes); break;
        case StepType::Sprinkle: selectItems = AsItems(sprinkeles); break;
        case StepType::Paint: selectItems = AsItems(paintColors); break;
        case StepType::MaskDecal_Enter: selectItems = AsItems(decals); break;
        case StepType::Shape:
        case StepType::MaskDecal_Exit: return nullptr;
        }
    }
    return &*selectItems;
}

int StepDefine::GetLinePreferredIndex(int elementIndex, int lineIndex) const {
    const bool lineStep = stepType == StepType::Placement || stepType == StepType::Squeeze;
    // Steps other than placement and squeeze, and elements outside the list of lines, take the
    // step's own preference.
    if (!lineStep || elementIndex < 0 || elementIndex >= static_cast<int>(lines.size()))
        return preferredIndex;
    // The first entry that names the line wins, so the order matters when a line is listed twice.
    for (const LinePreferredIndex& entry : lines[static_cast<size_t>(elementIndex)].linePreferredIndex)
        if (std::ranges::find(entry.lineIndexes, lineIndex) != entry.lineIndexes.end())
            return entry.preferredIndex;
    return preferredIndex;
}

AssetRef<Asset> StepDefine::PreferredOfLine(int elementIndex, int lineIndex) const {
    const SelectableItems* items = SelectItems();
    if (!items || items->empty())
        return nullptr;
    const int last = static_cast<int>(items->size()) - 1;
    // With three items, a preference of 7 gives the last and -1 the first.
    return (*items)[static_cast<size_t>(Clamp(GetLinePreferredIndex(elementIndex, lineIndex), 0, last))];
}

AssetRef<SqueezeDefineAsset> StepDefine::GetPreferredSqueezeAsset(int elementIndex, int lineIndex) const {
    return PreferredOfLine(elementIndex, lineIndex).As<SqueezeDefineAsset>();
}

AssetRef<PlacementDefineAsset> StepDefine::GetPreferredPlacementAsset(int elementIndex, int lineIndex) const {
    return PreferredOfLine(elementIndex, lineIndex).As<PlacementDefineAsset>();
}

AssetRef<MateiralDefineAsset> StepDefine::GetLinePreferredMaterialAsset(int elementIndex, int lineIndex) const {
    return PreferredOfLine(elementIndex, lineIndex).As<MateiralDefineAsset>();
}

AssetRef<Asset> StepDefine::PreferredItem() const {
    const SelectableItems* items = SelectItems();
    // Not clamped, unlike the preference of a line: an index outside the list gives null.
    const bool inside = items && preferredIndex >= 0 && preferredIndex < static_cast<int>(items->size());
    return inside ? (*items)[static_cast<size_t>(preferredIndex)] : nullptr;
}

} // namespace velmora
