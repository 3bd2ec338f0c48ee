#pragma once

#include "cake/level/DecalDefineAsset.h"
#include "cake/paint/CakeUVLayout.h"
#include "engine/render/Mesh.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ObservableList.h"
#include "engine/ui/binding/ViewModel.h"
#include "framework/input/BindingInputGetter.h"
#include "framework/input/InputGetter.h"

namespace velmora {

/// Writes the paint layout into a cake body built outside a cake root: the same layout as the cake's own, kept for
/// the first mesh that it is given. Owned by the decal tool's view model.
class UVGenerator {
public:
    /// With the same mesh again the first call's layout stays, whatever control positions come.
    void GeneratePaintUV(Mesh& mesh, std::span<const Vec3> cakeCntrolPositions);
    float GetPointRadius(Vec3 point) const { return layout.GetPointRadius(point); }
    Vec2 GetPointUV(Vec3 point, bool topLayerPoint, bool connectPoint) const {
        return layout.GetPointUV(point, topLayerPoint, connectPoint);
    }
    const CakeUVLayout& Layout() const { return layout; }

private:
    const Mesh* calcuUVMesh = nullptr;
    CakeUVLayout layout;
};

/// The view model of the decal tool: it builds one level's finished cake body under a turntable that the designer
/// turns by dragging, offers each decal picture of a folder as a button, and keeps the decals placed for editing with
/// one selected. It records no placement and saves nothing. A binding source named "CakeEditVM" from its start until
/// it is destroyed.
class CakeEditVM : public ViewModel {
public:
    /// One decal picture, as a button of the picture list or as a placed decal of the editing list. Owned by its list.
    class DecalAssetModel : public BindableObject {
    public:
        explicit DecalAssetModel(AssetRef<Texture> texture);

        void SetIsSelect(bool select) { Set(isSelect, select, "IsSelect"); }

        std::string assetName;
        bool isSelect = false;
        AssetRef<Texture> iconImage;
        std::unique_ptr<BindingInputGetter> dragObj;
        std::unique_ptr<BindingInputGetter> dragScaleObj;
        std::unique_ptr<Command> SelectCommand;
        std::unique_ptr<Command> RemoveCommand;
        DecalDefineAsset::DecalInfo decalInfo;

    protected:
        void Publish(PropertyTable& properties) override;
    };

    void Describe(Fields& fields) override;

    void GenerateCake();
    DecalAssetModel& CreatDecalEdit(const AssetRef<Texture>& texture);
    void OnSelectEditDecal(DecalAssetModel* model);
    void DragMoveDecal(DecalAssetModel& model, SceneObject& target, PointerEventData& eventData);
    void DragScaleDecal(DecalAssetModel& model, SceneObject& target, PointerEventData& eventData);
    void RotateModelInput_BeginDrag(SceneObject& target, PointerEventData& eventData);
    void RotateModelInput_Dragging(SceneObject& target, PointerEventData& eventData);
    void SetLevelID(int id) { Set(levelID, id, "LevelID"); }

    /// Degrees that a drag across the whole screen turns the cake.
    static constexpr float dragTurn = -180.f;

    std::string BindName;
    Ref<SceneObject> cakeRoot;
    Ref<InputGetter> rotateModelInput;
    std::string decalDataPath = "Texture/Decal";
    std::unique_ptr<UVGenerator> uvGenerator;
    Ref<SceneObject> generatedObject;
    Ref<SceneObject> modelObject;
    Vec3 lastPosition{0.f};
    int levelID = 1001;
    std::unique_ptr<Command> LoadCakeCommand;
    std::unique_ptr<Command> SaveDecalDataCommand;
    std::unique_ptr<ObservableList<DecalAssetModel>> decalAssetList;
    std::unique_ptr<ObservableList<DecalAssetModel>> decalList;
    Ref<DecalAssetModel> currentModel;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void LoadPictures();
    void RemoveDecal(DecalAssetModel& model);
};

} // namespace velmora
