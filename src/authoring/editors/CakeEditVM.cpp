/*
 * Runs the decal tool's state: a preview cake for the chosen level, a list of available pictures
 * and a list of placed decals, both exposed to the view as properties and commands. Starting up
 * creates the lists and commands and registers the binding source last, when these exist.
 * Executing a picture's command creates a placed decal, selects it and adds it to the second list;
 * dragging one of its handles selects it again. Loading a cake replaces the body and the model,
 * writes the paint UVs and empties the placed list.
 */
#include "authoring/editors/CakeEditVM.h"

#include "authoring/preview/CakePreviewBody.h"
#include "cake/body/CakeMeshGenerator.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"

namespace velmora {

VELMORA_COMPONENT(CakeEditVM);

void UVGenerator::GeneratePaintUV(Mesh& mesh, std::span<const Vec3> cakeCntrolPositions) {
    if (calcuUVMesh != &mesh) {
        calcuUVMesh = &mesh;
        layout = CakeUVLayout(std::vector<Vec3>(cakeCntrolPositions.begin(), cakeCntrolPositions.end()));
    }
    // The UVs are written on each call, also when the layout is kept, and Apply follows the write.
    mesh.uv0 = layout.MeshUVs(mesh.positions, CakeMeshGenerator::segmentNum);
    mesh.Apply();
}

// assetName is declared before iconImage and so is initialised first, while texture still holds
// its reference. With the two members swapped, the name would be read from a moved-from texture.
CakeEditVM::DecalAssetModel::DecalAssetModel(AssetRef<Texture> texture)
    : assetName(texture ? texture->name : std::string()), iconImage(std::move(texture)) {}

void CakeEditVM::DecalAssetModel::Publish(PropertyTable& properties) {
    properties.Field("AssetName", assetName);
    properties.Field("IsSelect", isSelect);
    properties.Field("IconImage", iconImage);
    // The getters hand out raw pointers that the model keeps owning. Some are null by role: a
    // picture has just a SelectCommand, a placed decal has the two drag handles and a
    // RemoveCommand.
    properties.Read("DragObj", [this] { return dragObj.get(); });
    properties.Read("DragScaleObj", [this] { return dragScaleObj.get(); });
    properties.Read("SelectCommand", [this] { return SelectCommand.get(); });
    properties.Read("RemoveCommand", [this] { return RemoveCommand.get(); });
}

void CakeEditVM::Describe(Fields& fields) {
    fields("BindName", BindName);
    fields("cakeRoot", cakeRoot);
    fields("rotateModelInput", rotateModelInput);
    fields("decalDataPath", decalDataPath);
    fields("levelID", levelID);
    fields.Command("LoadCake", [this] { GenerateCake(); });
    fields.Command("SaveDecalData", [this] {
        // The command and both lists are null until OnStart has made them, hence this check and
        // the ones in the loops below.
        if (SaveDecalDataCommand)
            SaveDecalDataCommand->Execute();
    });
    // The pictures and the placed decals, as the panel's stand-in for the tool's view.
    for (int index = 0; decalAssetList && index < decalAssetList->Count(); ++index) {
        DecalAssetModel& picture = (*decalAssetList)[index];
        fields.Command("Place " + picture.assetName, [&picture] { picture.SelectCommand->Execute(); });
    }
    for (int index = 0; decalList && index < decalList->Count(); ++index) {
        DecalAssetModel& placed = (*decalList)[index];
        // The index keeps the commands apart when the same picture is placed twice, as in "Remove
        // star (0)" and "Remove star (1)".
        fields.Command(fmt::format("Remove {} ({})", placed.assetName, index),
                       [&placed] { placed.RemoveCommand->Execute(); });
    }
}

void CakeEditVM::Publish(PropertyTable& properties) {
    // Setting the level changes the number alone; the cake stays until the load command runs
    // GenerateCake.
    properties.ReadWrite("LevelID", [this] { return levelID; }, [this](int id) { SetLevelID(id); });
    properties.Read("DecalAssetList", [this] { return static_cast<ObservableListBase*>(decalAssetList.get()); });
    properties.Read("DecalList", [this] { return static_cast<ObservableListBase*>(decalList.get()); });
    properties.Read("LoadCakeCommand", [this] { return LoadCakeCommand.get(); });
    properties.Read("SaveDecalDataCommand", [this] { return SaveDecalDataCommand.get(); });
}

void CakeEditVM::OnStart() {
    uvGenerator = std::make_unique<UVGenerator>();
    decalAssetList = std::make_unique<ObservableList<DecalAssetModel>>();
    decalList = std::make_unique<ObservableList<DecalAssetModel>>();
    LoadPictures();
    LoadCakeCommand = std::make_unique<Command>([this] { GenerateCake(); });
    SaveDecalDataCommand = std::make_unique<Command>([] {});
    if (rotateModelInput) {
        rotateModelInput->BeginDrag.Add(this, &CakeEditVM::RotateModelInput_BeginDrag);
        rotateModelInput->Dragging.Add(this, &CakeEditVM::RotateModelInput_Dragging);
    }
    RegisterSource();
}

void CakeEditVM::LoadPictures() {
    for (const std::string& resource : Content::List(decalDataPath, ".png")) {
        AssetRef<Texture> texture = Assets::Load<Texture>(resource);
        // A picture that does not load gets no button, and the rest of the folder is still listed.
        if (!texture)
            continue;
        DecalAssetModel& picture = decalAssetList->Emplace(texture);
        // The texture is captured by value, so the command holds its own reference to it.
        picture.SelectCommand = std::make_unique<Command>([this, texture] { CreatDecalEdit(texture); });
    }
}

void CakeEditVM::RotateModelInput_BeginDrag(SceneObject& /*target*/, PointerEventData& eventData) {
    lastPosition = Vec3(eventData.position, 0.f);
}

void CakeEditVM::RotateModelInput_Dragging(SceneObject& /*target*/, PointerEventData& eventData) {
    if (!cakeRoot)
        return;
    Vec3 angles = cakeRoot->LocalEuler();
    // The turn is the drag's share of the screen width times dragTurn: 480 pixels to the right on
    // a 1920 pixel screen give 0.25 * -180 = -45 degrees.
    angles.y += (eventData.position.x - lastPosition.x) / static_cast<float>(Screen::Width()) * dragTurn;
    cakeRoot->SetLocalEuler(angles);
    // Moving the reference point on makes the next event add just its own movement; otherwise the
    // distance since the drag began would be added again each time.
    lastPosition = Vec3(eventData.position, 0.f);
}

// Relies on OnStart, which creates uvGenerator and decalList. Both checks come before anything is
// destroyed, so a missing turntable or an unknown level leaves the present cake standing.
void CakeEditVM::GenerateCake() {
    if (!cakeRoot) {
        Log::Error("GenerateCake: no turntable to build on");
        return;
    }
    const AssetRef<LevelDefineAsset> level = GlobalManager::Instance().GetManager<DataManager>().GetLevel(levelID);
    if (!level) {
        Log::Error("GenerateCake: there is no level {}; the cake stays", levelID);
        return;
    }
    if (generatedObject)
        generatedObject->DestroyNow();
    CakePreviewBody body = CakePreviewBody::Build(*cakeRoot, *level, level->targetShape);
    generatedObject = body.object;
    body.renderer->materials.clear();
    for (int part = 0; part < body.mesh->SubmeshCount(); ++part) {
        // A body of several submeshes takes one layer material per submesh; a single submesh takes
        // the level's cake material.
        const AssetRef<Material> material =
            body.mesh->SubmeshCount() > 1 ? level->GetLayerMaterial(part) : level->cakeMateial;
        // A copy keeps changes to the preview's materials out of the level's assets. A missing
        // material still pushes a null, so that later entries stay lined up with their submeshes.
        body.renderer->materials.push_back(material ? material->Copy() : nullptr);
    }
    if (modelObject)
        modelObject->DestroyNow();
    // Reset here because a level without a model prefab does not assign it again below.
    modelObject = nullptr;
    if (level->modelPrefab) {
        SceneObject& model = level->modelPrefab->Instantiate(cakeRoot.Get());
        model.SetLocalRotation(AngleAxis(180.f, axisY));
        modelObject = model;
    }
    uvGenerator->GeneratePaintUV(*body.mesh, body.controlPositions);
    // Decals placed on the previous cake go with it; the picture list is kept.
    decalList->Clear();
}

CakeEditVM::DecalAssetModel& CakeEditVM::CreatDecalEdit(const AssetRef<Texture>& texture) {
    auto made = std::make_unique<DecalAssetModel>(texture);
    // The reference is taken before made is moved into the list. Moving a unique_ptr does not move
    // the object it points to, so the handlers that capture model still refer to the right decal
    // afterwards.
    DecalAssetModel& model = *made;
    model.decalInfo = DecalDefineAsset::DecalInfo(texture);
    model.RemoveCommand = std::make_unique<Command>([this, &model] { RemoveDecal(model); });
    model.dragObj = std::make_unique<BindingInputGetter>();
    model.dragScaleObj = std::make_unique<BindingInputGetter>();
    for (BindingInputGetter* handle : {model.dragObj.get(), model.dragScaleObj.get()}) {
        handle->Dragging.Clear();
        handle->Dragging.Add(this, [this, &model](SceneObject&, PointerEventData&) { OnSelectEditDecal(&model); });
    }
    OnSelectEditDecal(&model);
    return decalList->Add(std::move(made));
}

void CakeEditVM::RemoveDecal(DecalAssetModel& model) {
    // The selection is dropped first, since the list owns the model and removing it there ends its
    // life.
    if (currentModel.Get() == &model) {
        model.SetIsSelect(false);
        currentModel = nullptr;
    }
    const int index = decalList->IndexOf(model);
    if (index >= 0)
        decalList->RemoveAt(index);
}

void CakeEditVM::OnSelectEditDecal(DecalAssetModel* model) {
    // Deselecting before selecting lets the same model be passed again and end up selected. Null
    // just clears the selection.
    if (currentModel)
        currentModel->SetIsSelect(false);
    currentModel = model;
    if (model)
        model->SetIsSelect(true);
}

void CakeEditVM::DragMoveDecal(DecalAssetModel& model, SceneObject& /*target*/, PointerEventData& /*eventData*/) {
    OnSelectEditDecal(&model);
}

void CakeEditVM::DragScaleDecal(DecalAssetModel& model, SceneObject& /*target*/, PointerEventData& /*eventData*/) {
    OnSelectEditDecal(&model);
}

} // namespace velmora
