/*
 * Builds a stencil sheet from two copies of the cake's mesh: the one on originGO is the sheet that
 * moves, and the one on targetGO supplies the other end of the move. Build fills arrays of world
 * points for both, indexed by vertex, and the setters and the derived classes then write to the
 * origin copy's points and refresh its mesh. Both objects must be in place before Build, since
 * later changes to their transforms do not reach the stored points.
 */
#include "steps/stencil/MaskSheetController.h"

namespace velmora {
namespace {

/// The sheet's own copy of the cake's mesh, so that moving the sheet never bends the cake.
AssetRef<Mesh> CopyOf(const Mesh& source) {
    AssetRef<Mesh> copy = Mesh::Create(source.name + " sheet");
    copy->positions = source.positions;
    copy->normals = source.normals;
    copy->colors = source.colors;
    copy->uv0 = source.uv0;
    copy->uv1 = source.uv1;
    copy->SetSubmeshCount(source.SubmeshCount());
    // Triangles are copied part by part, so the sheet keeps the cake's submeshes, which
    // SetMaskMaterial counts.
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
        const auto indices = source.Indices(submesh);
        copy->SetTriangles(submesh, {indices.begin(), indices.end()});
    }
    copy->Apply();
    return copy;
}

} // namespace

template <class Data>
void MaskSheetController<Data>::Describe(Fields& fields) {
    fields("originGO", originGO);
    fields("targetGO", targetGO);
}

template <class Data>
void MaskSheetController<Data>::Build(const MeshRenderer& meshFilter, bool obverse) {
    // An earlier call counts even if it stopped for want of a mesh, which is why the old data are
    // checked for null below.
    const bool rebuilt = static_cast<bool>(oriMesh);
    if (rebuilt) {
        isActive = false;
        totalDiscence = 0.f;
        currentDiscence = -1.f;
        for (const Ref<Data>& data : {_oriChanger, _tarChanger})
            if (data)
                data->DestroyComponent();
    }
    oriMesh = &originGO->GetOrAdd<MeshRenderer>();
    oriRender = oriMesh;
    tarMesh = &targetGO->GetOrAdd<MeshRenderer>();
    isObverse = obverse;
    if (!meshFilter.mesh)
        return;
    oriMesh->mesh = CopyOf(*meshFilter.mesh);
    tarMesh->mesh = CopyOf(*meshFilter.mesh);
    // Those of an earlier build go only at the frame's end, so the fresh data are held from here on.
    _oriChanger = rebuilt ? &originGO->template Add<Data>() : &originGO->template GetOrAdd<Data>();
    // GetOrAdd could find the old component, which stays attached until the frame ends, and return
    // data about to vanish.
    _tarChanger = rebuilt ? &targetGO->template Add<Data>() : &targetGO->template GetOrAdd<Data>();
    _oriChanger->meshFilter = oriMesh;
    _tarChanger->meshFilter = tarMesh;
    _oriChanger->Init();
    _tarChanger->Init();
    InitiateDiffVertexWeld();
}

template <class Data>
void MaskSheetController<Data>::InitiateDiffVertexWeld() {
    // Both meshes are copies of one source, so one index serves both. The origin data also keep
    // oriPos, the unmoved start that pos can return to.
    const std::vector<Vec3>& origin = oriMesh->mesh->positions;
    const std::vector<Vec3>& target = tarMesh->mesh->positions;
    for (size_t i = 0; i < origin.size(); ++i) {
        const Vec3 world = originGO->PointToWorld(origin[i]);
        _oriChanger->vert.push_back(origin[i]);
        _oriChanger->pos.push_back(world);
        _oriChanger->oriPos.push_back(world);
        _tarChanger->vert.push_back(target[i]);
        _tarChanger->pos.push_back(targetGO->PointToWorld(target[i]));
    }
    for (Data* data : {_oriChanger.Get(), _tarChanger.Get()}) {
        data->allvertIndex.resize(data->vert.size());
        // Each vertex gets a list holding only itself, so vertex 3 gets {3} and vertices at the
        // same point are not joined.
        for (size_t i = 0; i < data->allvertIndex.size(); ++i)
            data->allvertIndex[i] = {static_cast<int>(i)};
        data->GetLimit();
    }
}

template <class Data>
void MaskSheetController<Data>::SetToOriginPos() {
    if (_oriChanger)
        SetToTargetPos(_oriChanger->oriPos);
}

template <class Data>
void MaskSheetController<Data>::SetToTargetPos() {
    if (_tarChanger)
        SetToTargetPos(_tarChanger->pos);
}

template <class Data>
void MaskSheetController<Data>::SetToTargetPos(const std::vector<Vec3>& target) {
    if (!_oriChanger)
        return;
    Data& data = *_oriChanger;
    // The loop stops at the shorter list. Only pos is overwritten, so oriPos still describes the
    // origin layout, and the mesh is refreshed once after all vertices are set.
    for (size_t i = 0; i < target.size() && i < data.pos.size(); ++i) {
        data.pos[i] = target[i];
        data.AdjustVertices(data.pos[i], static_cast<int>(i));
    }
    data.RefreshMesh();
}

template <class Data>
void MaskSheetController<Data>::SetMaskMaterial(const AssetRef<Material>& material) {
    if (!oriRender)
        return;
    // Each submesh needs its own material entry: three parts get three, and a missing or empty
    // mesh still gets one.
    const int parts = oriRender->mesh ? oriRender->mesh->SubmeshCount() : 1;
    oriRender->materials.assign(static_cast<size_t>(std::max(parts, 1)), material);
}

template <class Data>
float MaskSheetController<Data>::GetProgressPercentage() const {
    // With a total of 8 and 2 left the result is 0.75. A total of zero gives 0 instead of a
    // division by zero.
    return totalDiscence == 0.f ? 0.f : 1.f - currentDiscence / totalDiscence;
}

template <class Data>
size_t MaskSheetController<Data>::EndVertex(bool forward) const {
    // Callers must make sure the data exist, as this reads them unchecked.
    return static_cast<size_t>(forward ? _oriChanger->maxPosIndex.x : _oriChanger->minPosIndex.x);
}

template <class Data>
float MaskSheetController<Data>::EndDistanceToOrigin(bool forward) const {
    // An unbuilt or empty sheet has no end vertex to look up, so its distance is zero.
    if (!_oriChanger || _oriChanger->pos.empty())
        return 0.f;
    const size_t end = EndVertex(forward);
    return PlanarDistance(_oriChanger->pos[end], _oriChanger->oriPos[end]);
}

// The template's bodies are in this source file, so a further data type needs its own line here to
// link.
template class MaskSheetController<ShapeMaskData>;
template class MaskSheetController<CakeMaskData>;

} // namespace velmora
