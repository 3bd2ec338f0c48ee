#pragma once

#include "cake/body/CakeBody.h"
#include "cake/level/LevelDefineAsset.h"
#include "cake/paint/CakeUVGenerator.h"
#include "engine/render/MeshRenderer.h"

#include <deque>

namespace velmora {

/// One cake: it builds the body for a level, keeps its control profile while the knife cuts it, answers where its
/// surface is, hands out the paint layout, and can build the finished cake with every step replayed. In the cake
/// scene a turntable holds it; order pictures and the result screen use cake roots of their own. It owns the body
/// object and all grown on it, and the model set under it; each build replaces the body. Builds run one at a time
/// for the whole process, whatever cake roots there are.
class CakeRoot : public Component {
public:
    /// Builds over several frames: from the uncut outline for play, or from the target with every step replayed.
    Routine GenerateCake(AssetRef<LevelDefineAsset> level, bool finish);
    const AssetRef<LevelDefineAsset>& CakeData() const { return cakeData; }
    /// Made from the body as it stands when it is first asked for after a build.
    CakeUVGenerator& CakeUVGeneratInfo();
    void SetFinished() { finished = true; }

    /// World points, as the tools and the sprinkles work in them.
    Vec3 GetSurfacePos(Vec3 refPos) const;
    Vec3 GetMaxCutPos(Vec3 refPos) const;
    /// The share of the material still to be cut away.
    float CutCake(Vec3 refPos);
    void CutCakeAll();

    const CakeBody& Body() const { return body; }
    const AssetRef<Mesh>& CakeMesh() const { return cakeMesh; }
    MeshRenderer* BodyRenderer() const { return meshFilter.Get(); }
    /// The body object, under which everything grown on the cake lives.
    SceneObject* GeneratedObject() const { return generatedObject.Get(); }
    SceneObject* CandyRoot() const { return candyRoot.Get(); }
    SceneObject* ModelObject() const { return modelObject.Get(); }
    bool IsFinished() const { return finished; }

    /// The machine's memory, which decides the lighter cake shader; replaceable for tests.
    static inline int (*systemMemorySize)() = nullptr;
    /// Whether a build is running, and the tickets of those waiting for their turn, first in line first.
    static bool InGenerateState() { return inGenerateState; }
    static const std::deque<int>& GenerateQueue() { return generateQueue; }

private:
    class Turn;

    void BuildBody(const AssetRef<LevelDefineAsset>& level);
    void PlaceModel(const LevelDefineAsset& level);
    void ReplaceShader(MeshRenderer* renderer) const;
    void WriteVertices();
    void WriteNormals();

    static inline bool inGenerateState = false;
    static inline std::deque<int> generateQueue;
    static inline int queueID = -1;

    AssetRef<LevelDefineAsset> cakeData;
    bool finished = false;
    AssetRef<Mesh> cakeMesh;
    Ref<MeshRenderer> meshFilter;
    CakeBody body;
    std::unique_ptr<CakeUVGenerator> cakeUVGeneratInfo;
    Ref<SceneObject> generatedObject;
    Ref<SceneObject> candyRoot;
    Ref<SceneObject> modelObject;
};

} // namespace velmora
