#pragma once

#include "engine/render/ShaderProperties.h"

#include <memory>
#include <set>
#include <vector>

namespace velmora {

class ShaderProgram;

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class DepthTest { LessEqual, Less, Equal, GreaterEqual, Greater, Always };
enum class CullMode { Back, Front, Off };

/// How a pass writes into its target.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
};

/// A GLSL ES 3.00 file under "Shaders/", by name: "Cake/BakePaintUV" is Shaders/Cake/BakePaintUV.glsl. The file holds
/// both stages, between `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may be cut into passes by `#pragma pass Name`;
/// what precedes the first pass is shared by all. Further pragmas, in the shared part or in a pass:
///
///     #pragma queue 3000                   the material's render queue unless it sets another
///     #pragma keywords LOW_QUALITY GLOSSY  the keywords that become #defines when enabled
///     #pragma default _Color 1 1 1 1       a value for a property that no material or global sets
///     #pragma blend alpha                  off, alpha, premultiplied, additive, multiply
///     #pragma depth lessequal write        the test (less, equal, greaterequal, greater, always), then write or keep
///     #pragma cull back                    back, front, off
///     #pragma instancing                   repeated meshes may be drawn in one call, with INSTANCED defined
///
/// `#include "Name"` pulls in Shaders/Name.glsl. Each set of keywords is compiled once, when first drawn.
class Shader : public Asset {
public:
    Shader();
    ~Shader() override;

    static AssetRef<Shader> Import(std::string_view resource);
    /// Loaded once and shared; null, with an error, when there is no such shader.
    static AssetRef<Shader> Find(std::string_view name);
    /// Parses the text of a shader file. Throws `std::runtime_error` when a pragma is malformed.
    static AssetRef<Shader> FromSource(std::string_view shaderName, std::string_view source);

    /// As it was asked for, such as "Cake/BakePaintUV".
    const std::string& ShaderName() const { return shaderName; }
    int PassCount() const { return static_cast<int>(passes.size()); }
    /// -1 when there is no pass of that name.
    int FindPass(std::string_view passName) const;
    const RenderState& State(int pass) const;
    int RenderQueue() const { return renderQueue; }
    bool SupportsInstancing() const { return instancing; }
    bool DeclaresKeyword(std::string_view keyword) const;
    const Vec4* DefaultValue(std::string_view property) const;

    /// Compiles the variant on first use. Null without a device or when it does not compile, which is logged once.
    ShaderProgram* Program(int pass, const std::set<std::string, std::less<>>& keywords, bool instanced);

    static void SetGlobalKeyword(std::string_view keyword, bool enabled);
    static void EnableGlobalKeyword(std::string_view keyword) { SetGlobalKeyword(keyword, true); }
    static void DisableGlobalKeyword(std::string_view keyword) { SetGlobalKeyword(keyword, false); }
    static bool IsGlobalKeywordEnabled(std::string_view keyword);
    /// What every shader sees unless its material sets the property.
    static ShaderProperties& Globals();

    static constexpr int geometryQueue = 2000;
    static constexpr int alphaTestQueue = 2450;
    static constexpr int transparentQueue = 3000;
    static constexpr int overlayQueue = 4000;
    /// Queues above this are drawn after the opaque ones, sorted back to front.
    static constexpr int lastOpaqueQueue = 2500;

protected:
    void OnRelease() override;

private:
    struct Pass {
        std::string name;
        RenderState state;
        std::string code;
    };
    struct Variants;
    class Parser;

    std::string shaderName;
    std::vector<Pass> passes;
    std::set<std::string, std::less<>> keywords;
    std::map<std::string, Vec4, std::less<>> defaults;
    int renderQueue = geometryQueue;
    bool instancing = false;
    std::unique_ptr<Variants> variants;
};

} // namespace velmora
