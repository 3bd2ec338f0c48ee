/*
 * Builds a level's cake over several frames and afterwards passes cuts on to its mesh. Builds wait
 * in a queue shared by the cake roots, so a Turn is held from the start of a build through the
 * replay of its steps. BuildBody makes the mesh, its materials and the CakeBody; cuts then change
 * that working copy first and are written back to the mesh. World points are converted to the
 * cake's local space on the way in and back on the way out.
 */
#include "cake/body/CakeRoot.h"

#include "cake/body/FinishedCakeReplay.h"
#include "engine/core/Log.h"
#include "flow/settings/GameConfig.h"

#include <unistd.h>

namespace velmora {
namespace {

/// Machines with this much memory or less draw the cake with the lighter shader.
constexpr int lightShaderMemoryGigabytes = 2;
constexpr std::string_view fullCakeShader = "Shader Graphs/Cake";
constexpr std::string_view lightCakeShader = "Shader Graphs/Cake_NormalNone";

/// What the body shows until a paint step paints it, in paint and in glitter: nothing.
const AssetRef<Texture>& NoPaint() {
    // The texture is never destroyed, so no destructor runs for it at exit.
    [[clang::no_destroy]] static AssetRef<Texture> clear;
    if (!clear)
        clear = Texture::Create(1, 1);
    return clear;
}

int PhysicalMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Dividing by the pages in a megabyte avoids the large product of pages and page size: 1048576
    // pages of 4096 bytes give 4096. An unknown size gives 0, which ReplaceShader counts as little
    // memory.
    return pages > 0 && pageSize > 0 ? static_cast<int>(pages / (1024 * 1024 / pageSize)) : 0;
}

} // namespace

/// A build's place in the line. Whatever way the build ends, even stopped with its cake root, the turn is given back:
/// a build that ran takes the head ticket out and clears the running flag; one that is stopped takes out its own
/// ticket, and clears the flag only if it held it.
class CakeRoot::Turn {
public:
    Turn() : ticket(++queueID) { generateQueue.push_back(ticket); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    // The turn is a local of the build routine, so destroying the routine while it is suspended
    // ends up here without End.
    ~Turn() {
        if (ended)
            return;
        std::erase(generateQueue, ticket);
        if (running)
            inGenerateState = false;
    }

    // A ticket waits only while a build is running and another ticket is at the head.
    bool MustWait() const { return inGenerateState && generateQueue.front() != ticket; }
    void Begin() {
        inGenerateState = true;
        running = true;
    }
    void End() {
        if (!generateQueue.empty())
            generateQueue.pop_front();
        inGenerateState = false;
        ended = true;
    }

private:
    int ticket;
    bool running = false;
    bool ended = false;
};

Routine CakeRoot::GenerateCake(AssetRef<LevelDefineAsset> level, bool finish) {
    Turn turn;
    while (turn.MustWait())
        co_await NextFrame();
    turn.Begin();
    // The paint layout belongs to the old body; CakeUVGeneratInfo makes a new one when it is next
    // asked for.
    cakeUVGeneratInfo.reset();
    if (!level) {
        Log::Error("{}: there is no level to build a cake of", Object().name);
        turn.End();
        co_return;
    }
    // A finished cake of the level already set is not built again. The same level asked for
    // unfinished does get a new body, so that it starts from its original outline.
    if (level == cakeData && finish) {
        turn.End();
        co_return;
    }
    finished = finish;
    BuildBody(level);
    co_await NextFrame();
    // This must be compared before cakeData is set below; a rebuild of the same level keeps its
    // model.
    if (level != cakeData)
        PlaceModel(*level);
    cakeData = level;
    if (finished) {
        FinishedCakeReplay replay(*this);
        // One step is replayed per frame, which spreads the work, and the turn stays held
        // meanwhile.
        for (size_t step = 0; step < level->steps.size(); ++step) {
            if (step > 0)
                co_await NextFrame();
            replay.ReplayStep(level->steps[step]);
        }
        co_await NextFrame();
    }
    turn.End();
    ReplaceShader(meshFilter.Get());
}

void CakeRoot::BuildBody(const AssetRef<LevelDefineAsset>& level) {
    if (generatedObject)
        generatedObject->Destroy();
    SceneObject& bodyObject = SceneObject::Create(level->name, &Object());
    generatedObject = bodyObject;
    // A level without a target outline has nothing to cut away.
    const std::vector<Vec2>& target = level->targetShape.empty() ? level->originShape : level->targetShape;
    // A finished cake starts with the target radii, so no cutting has to be replayed on the body
    // to reach them.
    const std::vector<Vec2>& radii = finished ? target : level->originShape;
    CakeBodyMesh built = CakeMeshGenerator::Generate(bodyObject, *level, radii);
    MeshRenderer& renderer = *bodyObject.Get<MeshRenderer>();
    cakeMesh = renderer.mesh;
    meshFilter = renderer;
    candyRoot = SceneObject::Create("candyRoot", &bodyObject);
    // Every tier draws with a copy of its material, so that paint on one cake shows on no other.
    renderer.materials.clear();
    // Materials follow the order of the submeshes; a tier without one still gets an empty entry,
    // so that later tiers keep their index.
    for (size_t part = 0; part < built.parts.size(); ++part) {
        const AssetRef<Material> material = level->GetLayerMaterial(static_cast<int>(part));
        AssetRef<Material> own = material ? material->Copy() : nullptr;
        for (const char* layer : {"_PaintTex", "_SparklePaintTex"})
            if (own && !own->GetTexture(layer))
                own->SetTexture(layer, NoPaint());
        renderer.materials.push_back(std::move(own));
    }
    // The arrays are moved out only now, after the parts have been counted.
    body = CakeBody(std::move(built), level->originShape, target);
}

void CakeRoot::PlaceModel(const LevelDefineAsset& level) {
    if (modelObject)
        modelObject->Destroy();
    modelObject = nullptr;
    if (level.modelPrefab) {
        SceneObject& model = level.modelPrefab->Instantiate(&Object());
        model.SetLocalRotation(AngleAxis(180.f, axisY));
        modelObject = model;
    }
    // The decoration is placed here only while enableDecorate is off and the level names both a
    // prefab and a mount.
    if (GameConfig::enableDecorate || !level.decoratePrefab || level.decorateRootName.empty())
        return;
    SceneObject* mount = modelObject ? modelObject->Find(level.decorateRootName) : nullptr;
    if (!mount)
        Log::Error("找挂点失败:{}", level.decorateRootName);
    SceneObject& decoration = level.decoratePrefab->Instantiate(mount);
    decoration.ResetLocalPose();
}

void CakeRoot::ReplaceShader(MeshRenderer* renderer) const {
    if (!renderer || renderer->materials.empty())
        return;
    // A systemMemorySize function, if set, takes the place of the measured size.
    const int memory = systemMemorySize ? systemMemorySize() : PhysicalMemoryMegabytes();
    // Whole gigabytes are compared: 3071 MB counts as 2 and gets the lighter shader, 3072 MB
    // counts as 3 and does not.
    if (memory / 1024 > lightShaderMemoryGigabytes)
        return;
    for (const AssetRef<Material>& material : renderer->materials) {
        // The lighter shader's name does not end with the full one's, so a material already
        // switched is left alone.
        if (!material || !material->GetShader() || !material->GetShader()->resource.ends_with(fullCakeShader))
            continue;
        Log::Info("替换了{}", material->name);
        material->SetShader(Shader::Find(lightCakeShader));
        Log::Info("{}", lightCakeShader);
    }
}

CakeUVGenerator& CakeRoot::CakeUVGeneratInfo() {
    // The body must have been built first. The layout is made from the profile as it stands at
    // this first call, and the reference holds until the next build starts.
    if (!cakeUVGeneratInfo) {
        cakeUVGeneratInfo = std::make_unique<CakeUVGenerator>();
        cakeUVGeneratInfo->GeneratePaintUV(*meshFilter, cakeMesh, body.controlPositions);
    }
    return *cakeUVGeneratInfo;
}

Vec3 CakeRoot::GetSurfacePos(Vec3 refPos) const {
    return Object().PointToWorld(body.GetSurfacePos(Object().PointToLocal(refPos)));
}

Vec3 CakeRoot::GetMaxCutPos(Vec3 refPos) const {
    return Object().PointToWorld(body.GetMaxCutPos(Object().PointToLocal(refPos)));
}

float CakeRoot::CutCake(Vec3 refPos) {
    // The body changes only its own arrays, so both writes must follow for the cut to reach the
    // mesh.
    const float share = body.CutCake(Object().PointToLocal(refPos), GameConfig::enableAutoShape);
    WriteVertices();
    WriteNormals();
    return share;
}

void CakeRoot::CutCakeAll() {
    // Takes the same path as a single cut, but reports no remaining share.
    body.CutCakeAll(GameConfig::enableAutoShape);
    WriteVertices();
    WriteNormals();
}

void CakeRoot::WriteVertices() {
    // The whole array is copied rather than moved, because the body needs it for the next cut.
    cakeMesh->positions = body.cakeVertices;
    cakeMesh->Apply();
}

void CakeRoot::WriteNormals() {
    cakeMesh->normals = body.cakeNormals;
    cakeMesh->Apply();
}

VELMORA_COMPONENT(CakeRoot);

} // namespace velmora
