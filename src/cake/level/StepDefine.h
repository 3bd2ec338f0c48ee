#pragma once

#include "cake/level/DecalDefineAsset.h"
#include "cake/level/LineDefine.h"
#include "cake/level/MateiralDefineAsset.h"
#include "cake/level/PaintDefineAsset.h"
#include "cake/level/PlacementDefineAsset.h"
#include "cake/level/SectionDefineAsset.h"
#include "cake/level/SprinkleDefineAsset.h"
#include "engine/scene/ObjectTemplate.h"

#include <optional>

namespace velmora {

/// The kind of a step; its name is also the folder of the step's item definitions.
enum class StepType {
    Shape = 0,
    Placement = 1,
    Squeeze = 2,
    Sprinkle = 3,
    Paint = 4,
    MaskDecal_Enter = 5,
    MaskDecal_Exit = 6
};

/// Where the sprinkle step pours from.
enum class SprinkleType { Top = 0, EitherSide = 1 };

/// One step of a level: its kind, its guide lines, its items and the preferred one. Part of a level file; the game
/// only reads it, and keeps the list of its items once made.
struct StepDefine {
    void Describe(Fields& fields);

    /// The items of the step's kind, made once and kept: none for a shape or stencil-leaving step. Users that add to
    /// the list copy it first.
    const SelectableItems* SelectItems() const;
    /// Changes nothing: the list always comes from the authored items.
    void SetSelectItems(const SelectableItems& /*items*/) {}
    /// Changes nothing, for the same reason.
    void AddSelectableData(const SelectableItems& /*items*/, bool /*clear*/) {}
    /// The item that a generated line of a line definition prefers.
    int GetLinePreferredIndex(int elementIndex, int lineIndex) const;
    /// The preferred item of a line, clamped into the list; null when it is of another kind.
    AssetRef<SqueezeDefineAsset> GetPreferredSqueezeAsset(int elementIndex, int lineIndex) const;
    AssetRef<PlacementDefineAsset> GetPreferredPlacementAsset(int elementIndex, int lineIndex) const;
    AssetRef<MateiralDefineAsset> GetLinePreferredMaterialAsset(int elementIndex, int lineIndex) const;
    /// `SelectItems[preferredIndex]`, or null.
    AssetRef<Asset> PreferredItem() const;

    StepType stepType = StepType::Shape;
    std::vector<LineDefine> lines;
    std::vector<AssetRef<ObjectTemplate>> objectPrefabs; ///< The placement step places copies of the first.
    float placementScale = 1.f;
    AssetRef<SectionDefineAsset> sectionDefineAsset;
    std::vector<AssetRef<MateiralDefineAsset>> matetials;
    std::vector<AssetRef<SqueezeDefineAsset>> squeezes;
    std::vector<AssetRef<PlacementDefineAsset>> placements;
    std::vector<AssetRef<SprinkleDefineAsset>> sprinkeles;
    std::vector<AssetRef<PaintDefineAsset>> paintColors;
    std::vector<AssetRef<DecalDefineAsset>> decals;
    SprinkleType sprinkleType = SprinkleType::EitherSide;
    int preferredIndex = 0;
    bool needShowPaintArea = false;
    bool isPainAreaOverAll = false;

private:
    AssetRef<Asset> PreferredOfLine(int elementIndex, int lineIndex) const;

    mutable std::optional<SelectableItems> selectItems;
};

} // namespace velmora
