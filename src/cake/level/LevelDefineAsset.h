#pragma once

#include "cake/level/ShapeDefineAsset.h"
#include "cake/level/StepDefine.h"

namespace velmora {

struct LevelTemplate;

/// One level as its designers wrote it: the cake's uncut and target outlines, its tiers and materials, what stands on
/// it, and the steps that the player works through. Shared content, loaded by path through the level catalogue and
/// cached there; the game never changes it.
class LevelDefineAsset : public Asset {
public:
    /// "Levels/Level_01" and the like.
    static AssetRef<LevelDefineAsset> Load(std::string_view resource);
    /// An item definition at "DefineData/<step type>/<key>", or null.
    static AssetRef<Asset> LoadSelectaleAsset(std::string_view scrollItemKey, StepType stepType);

    void Describe(Fields& fields) override;

    /// Loads nothing ahead: every level's content is small enough to load when its cake is built.
    void PreloadOnLevelStart(int /*levelID*/) {}

    /// The tier's own material, or else the cake's.
    AssetRef<Material> GetLayerMaterial(int index) const;
    /// Extra items for the item bar of a step, drawn from the pools that the level's row names for it. A new list
    /// each time; items whose definition is missing are left out.
    SelectableItems LoadAdditionSelectItem(const LevelTemplate* scrollData, int step) const;

    std::string cakeName = "Cake"; ///< The level's id, and the name of its cake mesh.
    AssetRef<Material> bgMateial;
    AssetRef<Material> cakeMateial;
    std::vector<Vec2> originShape; ///< Radius and height, from the top down; its first height is the cake's.
    std::vector<Vec2> targetShape;
    AssetRef<ShapeDefineAsset> shapeData;
    std::vector<float> cakeLayer;                   ///< Heights where one tier ends and the next begins.
    std::vector<AssetRef<Material>> layerMaterials; ///< Bottom tier first.
    AssetRef<ObjectTemplate> modelPrefab;           ///< Set under the cake, such as its stand.
    AssetRef<ObjectTemplate> decoratePrefab;
    std::string decorateRootName; ///< Where the decoration goes in the copy of `modelPrefab`.
    float smallDecorateScale = 1.f;
    Vec3 smallDecorateOffset;
    Vec3 smallDecorateRotate;
    std::vector<StepDefine> steps{1};

private:
    AssetRef<ShapeDefineAsset> lastShape; ///< Not authored, and read by nothing.
};

} // namespace velmora
