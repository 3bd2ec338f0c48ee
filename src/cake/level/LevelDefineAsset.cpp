/*
 * Loads and checks level content, and assembles the extra items of the item bar. During static
 * initialisation it registers `Load` with the level catalogue, which therefore gets its loader
 * without calling this code by name. For the item bar, a step's position selects a slot in the
 * level's row, the slot's pools yield item keys, and the step's type decides the folder and asset
 * type with which each key is loaded.
 */
#include "cake/level/LevelDefineAsset.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "flow/items/SelectableItemRandom.h"
#include "flow/items/UnlockManager.h"
#include "flow/levels/DataManager.h"
#include "flow/settings/GameConfig.h"
#include "tables/LevelTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

/// The first level always offers this cream until the player owns it.
constexpr std::string_view firstLevel = "1001";
constexpr std::string_view firstLevelItem = "S5_Wave_S_Rainbow_LV1";
/// The forced item pushes out the first draw when there are this many.
constexpr size_t mostDrawsBesideForcedItem = 3;
/// Far above any authored cake, and low enough that its rings and tier boundaries stay countable.
constexpr float tallestCake = 10.f;

// Null marks step types without items of their own, and `LoadSelectaleAsset` then loads nothing. A
// new step type with items needs its case here.
const AssetType* ItemTypeOf(StepType stepType) {
    switch (stepType) {
    case StepType::Placement: return &AssetType::Of<PlacementDefineAsset>();
    case StepType::Squeeze: return &AssetType::Of<SqueezeDefineAsset>();
    case StepType::Sprinkle: return &AssetType::Of<SprinkleDefineAsset>();
    case StepType::Paint: return &AssetType::Of<PaintDefineAsset>();
    case StepType::MaskDecal_Enter: return &AssetType::Of<DecalDefineAsset>();
    case StepType::Shape:
    case StepType::MaskDecal_Exit: return nullptr;
    }
    return nullptr;
}

// Empty parts are kept because a part's position is its step index: "a;;b" gives "a", "" and "b",
// so "b" stays with step 2. Empty text gives one empty part, and a trailing separator adds one.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts{std::string()};
    for (const char c : text)
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

// The comma expression makes the registration run as this constant is initialised; its value is
// always true and serves nothing else.
[[maybe_unused]] const bool catalogueLoadsLevels = (DataManager::SetLevelDefineLoader(&LevelDefineAsset::Load), true);

} // namespace

AssetRef<LevelDefineAsset> LevelDefineAsset::Load(std::string_view resource) {
    return Assets::TryLoad<LevelDefineAsset>(resource);
}

AssetRef<Asset> LevelDefineAsset::LoadSelectaleAsset(std::string_view scrollItemKey, StepType stepType) {
    const AssetType* type = ItemTypeOf(stepType);
    if (!type)
        return nullptr;
    // The enum's name is part of the content path, so renaming a `StepType` value also moves the
    // folder searched here.
    return AssetRef<Asset>(Assets::TryLoad(fmt::format("DefineData/{}/{}", EnumName(stepType), scrollItemKey), *type));
}

void LevelDefineAsset::Describe(Fields& fields) {
    fields("cakeName", cakeName);
    fields("bgMateial", bgMateial);
    fields("cakeMateial", cakeMateial);
    fields("originShape", originShape);
    fields("targetShape", targetShape);
    fields("shapeData", shapeData);
    fields("cakeLayer", cakeLayer);
    fields("layerMaterials", layerMaterials);
    fields("modelPrefab", modelPrefab);
    fields("decoratePrefab", decoratePrefab);
    fields("decorateRootName", decorateRootName);
    fields("smallDecorateScale", smallDecorateScale);
    fields("smallDecorateOffset", smallDecorateOffset);
    fields("smallDecorateRotate", smallDecorateRotate);
    fields("steps", steps);
    fields.Require(!originShape.empty(), "originShape", "a cake needs at least one outline point");
    // An empty outline passes this check, since the one above already reports it; the test also
    // keeps `front()` from being called on an empty list.
    fields.Require(originShape.empty() || (originShape.front().y > 0.f && originShape.front().y <= tallestCake),
                   "originShape", fmt::format("the cake's height must lie above 0 and at most {}", tallestCake));
    fields.Require(std::ranges::all_of(cakeLayer, [](float height) { return height >= 0.f && height <= tallestCake; }),
                   "cakeLayer", fmt::format("tier heights lie from 0 to {}", tallestCake));
}

// A negative index, one past the end and an unset entry all fall back to the cake's material, so
// callers may pass any tier number. The result is null only if the cake's material is unset too.
AssetRef<Material> LevelDefineAsset::GetLayerMaterial(int index) const {
    const bool own =
        index >= 0 && index < static_cast<int>(layerMaterials.size()) && layerMaterials[static_cast<size_t>(index)];
    return own ? layerMaterials[static_cast<size_t>(index)] : cakeMateial;
}

SelectableItems LevelDefineAsset::LoadAdditionSelectItem(const LevelTemplate* scrollData, int step) const {
    SelectableItems result;
    // These cases are ordinary and give an empty list quietly, unlike a step that the row or the
    // level doesn't have, which is logged.
    if (!GameConfig::enableAdditionSelect || !scrollData || scrollData->SlotSelectIds.empty())
        return result;
    const std::vector<std::string> slots = SplitKeepingEmpty(scrollData->SlotSelectIds, ';');
    // A row with more slots than the level has steps names a step that is not there.
    if (step < 0 || step >= static_cast<int>(slots.size()) || step >= static_cast<int>(steps.size())) {
        Log::Error("{0} 关LevelTemplate SlotSelectIds配置错误", scrollData->key);
        return result;
    }
    const std::string& pools = slots[static_cast<size_t>(step)];
    std::vector<std::string> keys;
    SelectableItemRandom::Instance().GetPoolsUnlockedItemList(pools, keys);
    std::vector<std::string> draws;
    SelectableItemRandom::Instance().RandomSelectableItems(pools, draws, nullptr, false);

    const std::string forced(firstLevelItem);
    // The forced item is added only if the draw missed it, so it can't appear twice among the
    // draws.
    if (scrollData->key == firstLevel && !UnlockManager::Instance().IsUnlock(forced) &&
        std::ranges::find(draws, forced) == draws.end()) {
        // Makes room so that forcing doesn't lengthen a full draw: a, b, c becomes forced, b, c,
        // while a, b becomes forced, a, b.
        if (draws.size() >= mostDrawsBesideForcedItem)
            draws.erase(draws.begin());
        draws.insert(draws.begin(), forced);
    }
    // Unlocked items come first and the draws follow, and the result keeps this order.
    keys.insert(keys.end(), draws.begin(), draws.end());

    const StepType stepType = steps[static_cast<size_t>(step)].stepType;
    for (const std::string& key : keys) {
        // The test fails both for a missing asset and for one that isn't an item. A bad key is
        // logged and costs only its own button; the others still load.
        if (AssetRef<Asset> item = LoadSelectaleAsset(key, stepType); ISelectaleToolItem::Of(item))
            result.push_back(std::move(item));
        else
            Log::Error("{}: there is no {} item \"{}\" for the item bar", cakeName, EnumName(stepType), key);
    }
    return result;
}

} // namespace velmora
