#include "engine/render/Shader.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Assets.h"

#include <sstream>

namespace velmora {
namespace {

constexpr std::string_view shaderFolder = "Shaders/";
constexpr std::string_view shaderExtension = ".glsl";
constexpr int deepestInclude = 8;

/// What every shader can use without declaring it: full precision (mediump is half precision on the phones and in
/// Mesa), the vertex inputs and the engine's uniforms.
constexpr std::string_view prelude = R"(precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 engine_Model;
uniform mat4 engine_View;
uniform mat4 engine_Projection;
uniform mat4 engine_ViewProjection;
uniform vec3 engine_CameraPosition;
uniform float engine_Time;
uniform vec3 engine_KeyLightDirection;
uniform vec3 engine_KeyLightColor;
uniform vec3 engine_ShadeColor;
uniform vec3 engine_AmbientSky;
uniform vec3 engine_AmbientGround;
#ifdef VERTEX
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv0;
in vec2 a_uv1;
#ifdef INSTANCED
in mat4 a_instanceModel;
mat4 ModelMatrix() { return a_instanceModel; }
#else
mat4 ModelMatrix() { return engine_Model; }
#endif
#endif
)";

struct GlobalKeywords {
    std::set<std::string, std::less<>> enabled;
    ShaderProperties properties;
};

GlobalKeywords globals;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        // The last word has no blank after it, so the search returns `npos`, which is cut to the
        // length of the line.
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The position of the name becomes the enum's value, so the enumerators must count up from zero in
// the order of their names. Names are lowered before comparing, so the word in the file must be in
// lower case.
template <class Enum>
Enum ParseChoice(std::string_view word, std::string_view pragma) {
    const auto names = EnumNames<Enum>();
    for (size_t index = 0; index < names.size(); ++index) {
        std::string lower(names[index]);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(tolower(c)); });
        if (!lower.empty() && lower == word)
            return static_cast<Enum>(index);
    }
    throw std::runtime_error("\"" + std::string(word) + "\" is no choice for #pragma " + std::string(pragma));
}

float ParseNumber(std::string_view word) {
    try {
        return std::stof(std::string(word));
    } catch (const std::exception&) {
        // Turns the exceptions of `std::stof` into one that quotes the word.
        throw std::runtime_error("\"" + std::string(word) + "\" is not a number");
    }
}

} // namespace

/// Reads a shader file line by line, into the shared part and the passes.
class Shader::Parser {
public:
    Parser(Shader& target, std::string_view shaderName) : shader(target), name(shaderName) {}

    // Takes the engine's own directives out of the text and copies all other lines. `depth` is 0
    // for the shader's own file and one more for each level of include.
    void Read(std::string_view source, int depth) {
        std::istringstream lines{std::string(source)};
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string_view> words = Words(line);
            if (words.size() >= 2 && words[0] == "#pragma")
                Pragma(words);
            else if (words.size() == 2 && words[0] == "#include")
                Include(words[1], depth);
            else
                Code() += line + "\n";
        }
    }

    // Must run once, after all reading. A file without passes becomes a single one named "Main",
    // whose code is the shared part.
    void Finish() {
        if (shader.passes.empty())
            shader.passes.push_back({"Main", shared.state, {}});
        for (Pass& pass : shader.passes)
            pass.code = shared.code + pass.code;
    }

private:
    std::string& Code() { return shader.passes.empty() ? shared.code : shader.passes.back().code; }
    RenderState& State() { return shader.passes.empty() ? shared.state : shader.passes.back().state; }

    void Pragma(const std::vector<std::string_view>& words) {
        const std::string_view pragma = words[1];
        // `Read` passes on at least two words, so this span may be empty but never starts past the
        // end.
        const std::span arguments = std::span(words).subspan(2);
        if (pragma == "pass")
            shader.passes.push_back({arguments.empty() ? "" : std::string(arguments[0]), shared.state, {}});
        else if (pragma == "queue" && arguments.size() == 1)
            shader.renderQueue = static_cast<int>(ParseNumber(arguments[0]));
        else if (pragma == "keywords")
            shader.keywords.insert(arguments.begin(), arguments.end());
        else if (pragma == "instancing")
            shader.instancing = true;
        else if (pragma == "default" && arguments.size() >= 2)
            Default(arguments);
        else if (pragma == "blend" && arguments.size() == 1)
            State().blend = ParseChoice<BlendMode>(arguments[0], pragma);
        else if (pragma == "cull" && arguments.size() == 1)
            State().cull = ParseChoice<CullMode>(arguments[0], pragma);
        else if (pragma == "depth" && !arguments.empty())
            Depth(arguments);
        else
            throw std::runtime_error("cannot read #pragma " + std::string(pragma) + " of the shader \"" + name + "\"");
    }

    void Default(std::span<const std::string_view> arguments) {
        Vec4 value;
        // Argument 0 is the property's name, so "u_tint 1 0.5 0 1" fills x to w with 1, 0.5, 0 and
        // 1. Values after the fourth are ignored.
        for (size_t index = 1; index < arguments.size() && index <= 4; ++index)
            value[static_cast<int>(index - 1)] = ParseNumber(arguments[index]);
        shader.defaults[std::string(arguments[0])] = value;
    }

    void Depth(std::span<const std::string_view> arguments) {
        State().depthTest = ParseChoice<DepthTest>(arguments[0], "depth");
        // Without a second word the inherited setting stays; any second word but "write" turns
        // depth writing off.
        if (arguments.size() > 1)
            State().depthWrite = arguments[1] == "write";
    }

    void Include(std::string_view quoted, int depth) {
        // Cuts off the first and last character, the quotes. A word of one character gives an
        // empty name.
        const std::string_view included = quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0);
        const auto text = Content::Read(std::string(shaderFolder) + std::string(included), shaderExtension);
        // A file that includes itself would recurse without end; the limit turns that into an
        // exception, once a file at depth 8 tries to include another.
        if (!text || depth >= deepestInclude)
            throw std::runtime_error("the shader \"" + name + "\" includes \"" + std::string(included) +
                                     "\", which cannot be read");
        Read(*text, depth + 1);
    }

    Shader& shader;
    std::string name;
    Pass shared;
};

/// The compiled programs, by pass, instancing and keywords; null for those that failed.
struct Shader::Variants {
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> programs;
};

Shader::Shader() : variants(std::make_unique<Variants>()) {}

Shader::~Shader() = default;

// Gives null when the file cannot be read, but lets the parser's exceptions through.
AssetRef<Shader> Shader::Import(std::string_view resource) {
    const auto text = Content::Read(resource, shaderExtension);
    if (!text)
        return nullptr;
    // "Shaders/Toon" becomes "Toon". The prefix is cut by length, and the `min` keeps `substr`
    // from throwing on a shorter path.
    return FromSource(resource.substr(std::min(resource.size(), shaderFolder.size())), *text);
}

AssetRef<Shader> Shader::Find(std::string_view shaderName) {
    return Assets::Load<Shader>(std::string(shaderFolder) + std::string(shaderName));
}

AssetRef<Shader> Shader::FromSource(std::string_view shaderName, std::string_view source) {
    AssetRef<Shader> shader = MakeAsset<Shader>();
    shader->name = shaderName;
    shader->shaderName = shaderName;
    Parser parser(*shader, shaderName);
    parser.Read(source, 0);
    parser.Finish();
    return shader;
}

int Shader::FindPass(std::string_view passName) const {
    for (size_t index = 0; index < passes.size(); ++index)
        if (passes[index].name == passName)
            return static_cast<int>(index);
    return -1;
}

const RenderState& Shader::State(int pass) const {
    // -1, which `FindPass` returns for an unknown name, gives the first pass. There is at least
    // one, since `Finish` adds it if need be.
    return passes.at(static_cast<size_t>(Clamp(pass, 0, PassCount() - 1))).state;
}

bool Shader::DeclaresKeyword(std::string_view keyword) const {
    return keywords.contains(keyword);
}

const Vec4* Shader::DefaultValue(std::string_view property) const {
    const auto found = defaults.find(property);
    return found == defaults.end() ? nullptr : &found->second;
}

// Returns null without a context, for a pass out of range, or when the variant failed to compile.
// The program stays owned by the shader, so the pointer must not be used after `OnRelease`.
ShaderProgram* Shader::Program(int pass, const std::set<std::string, std::less<>>& materialKeywords, bool instanced) {
    if (gl::CurrentContext() == 0 || pass < 0 || pass >= PassCount())
        return nullptr;
    std::string defines = instanced && instancing ? "#define INSTANCED\n" : "";
    // Only declared keywords count, so enabling one that this shader does not know causes no
    // further compile.
    for (const std::string& keyword : keywords)
        if (materialKeywords.contains(keyword) || globals.enabled.contains(keyword))
            defines += "#define " + keyword + "\n";
    // Pass 1 with the keyword "LOW_QUALITY" has the key "1", a line break, then "#define
    // LOW_QUALITY" and another.
    const std::string key = std::to_string(pass) + "\n" + defines;
    if (const auto found = variants->programs.find(key); found != variants->programs.end())
        return found->second.get();
    const std::string& code = passes[static_cast<size_t>(pass)].code;
    const auto source = [&](std::string_view stage) {
        // GLSL wants the version first, and the defines must precede the prelude, which tests
        // `VERTEX` and `INSTANCED`.
        return "#version 300 es\n#define " + std::string(stage) + "\n" + defines + std::string(prelude) + code;
    };
    std::string problems;
    auto linked = ShaderProgram::Link(source("VERTEX"), source("FRAGMENT"), problems);
    if (!linked)
        Log::Error("the shader \"{}\" does not compile: {}", shaderName, problems);
    // A failure is stored as null, so the variant is not compiled and reported again at every
    // draw.
    return (variants->programs[key] = std::move(linked)).get();
}

// Programs already compiled are kept: `Program` works out its key at each call, so a change picks
// another variant from then on.
void Shader::SetGlobalKeyword(std::string_view keyword, bool enabled) {
    if (enabled)
        globals.enabled.emplace(keyword);
    else if (const auto found = globals.enabled.find(keyword); found != globals.enabled.end())
        globals.enabled.erase(found);
}

bool Shader::IsGlobalKeywordEnabled(std::string_view keyword) {
    return globals.enabled.contains(keyword);
}

ShaderProperties& Shader::Globals() {
    return globals.properties;
}

// The parsed passes stay, so `Program` can compile the variants again when asked.
void Shader::OnRelease() {
    variants->programs.clear();
}

} // namespace velmora
