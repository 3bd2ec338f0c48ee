#pragma once

#include "authoring/editors/ControlPoint.h"
#include "cake/level/LevelDefineAsset.h"
#include "cake/lines/LineInfo.h"

#include <map>
#include <memory>

namespace velmora {

/// A designer's preview of one level's cake, with handles that edit its two outlines: the uncut one in green and the
/// target in red. With `showTarget` it also grows every guide line of the level's cream and placement steps with the
/// preferred items, and scatters its sprinkles. It lives in a designer's scene; the preview and the handles are its
/// children, and the handles write into the outlines of the level that they were made from at every overlay pass, in
/// the editor's own space.
class CakeEditorRoot : public Component, public IOverlayDrawer {
public:
    void Describe(Fields& fields) override;
    void OnDrawOverlay() override;

    void Refresh();
    void ClearGeneratedObject();
    void ClearGeneratedObjectLine();
    void LoadControlPoint();
    void ClearControlPoint();
    void LoadCakeMultipleLayer();
    void ClearCakeMultipleLayer() { showMultipleLayer = false; }
    void OnOriginalPointChanged(int /*index*/) { originalDirtyFlag = true; }
    void OnTargetPointChanged(int /*index*/) { targetDirtyFlag = true; }

    /// The level that the handles were made from, which they edit; null without handles.
    const AssetRef<LevelDefineAsset>& HandlesLevel() const { return handlesLevel; }

    static constexpr int sprinkleCount = 100;
    static constexpr int lineSamples = 100;
    static constexpr float tickLength = 0.05f;
    static constexpr float tierLineHalfWidth = 1.f;

    AssetRef<LevelDefineAsset> cakeData;
    bool showTarget = false;
    AssetRef<Material> cakeReplaceMaterial;
    AssetRef<Material> creamReplaceMaterial;
    float layerHeight = 0.2f;
    int segmentNum = 18;
    Ref<SceneObject> generatedObject;
    std::vector<std::shared_ptr<LineInfo>> lineInfos;
    std::map<const LineInfo*, std::string> lineNameDic;
    std::vector<Ref<ControlPoint>> originalControlPoints;
    std::vector<Ref<ControlPoint>> targetControlPoints;
    Ref<SceneObject> originalPointContent;
    Ref<SceneObject> targetPointContent;
    bool originalDirtyFlag = false;
    bool targetDirtyFlag = false;
    bool showMultipleLayer = false;

private:
    using Callback = void (CakeEditorRoot::*)(int);

    /// Null, with an error naming the command, without a level.
    LevelDefineAsset* RequireLevel(std::string_view command) const;
    void GrowLines(const StepDefine& step, int stepIndex, const std::vector<Vec3>& positions,
                   const std::vector<Vec3>& normals, int& lineCount);
    void Scatter(const StepDefine& step, const std::vector<Vec3>& positions, bool offset);
    void MakeHandles(SceneObject& parent, const std::vector<Vec2>& profile, Color color, Callback callback,
                     std::vector<Ref<ControlPoint>>& handles);
    void SortHandles(std::vector<Ref<ControlPoint>>& handles) const;
    void WriteBack(std::vector<Ref<ControlPoint>>& handles, SceneObject& parent, std::vector<Vec2>& profile,
                   Callback callback);
    /// Where a handle stands in the editor's own space: relative to the editor, turned and scaled with it.
    static Vec3 InEditorSpace(const SceneObject& handle, const SceneObject& parent);
    void DrawOutline(const std::vector<Vec2>& profile, Color color) const;
    void DrawLines() const;

    AssetRef<LevelDefineAsset> handlesLevel;
};

/// The same editor under the name that the decal scenes use.
class DecalEditorRoot : public CakeEditorRoot {};

} // namespace velmora
