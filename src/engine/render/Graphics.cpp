/*
 * Draws cameras, copies, clears, single meshes and pixel reads through the current
 * `GraphicsDevice`. For a camera, visible renderers fill a `RenderList`, which is sorted and then
 * walked by `DrawList`; each item goes through `DrawPasses` and `DrawPass`, which bind program,
 * mesh, uniforms and state before `Submit`. Blits and immediate mesh draws join the same path at
 * `DrawPasses`. The entry points that need a device check `HasDevice` first, because the helpers
 * use it unchecked. They also share one work timer and the device's frame counts.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/VertexLayout.h"
#include "engine/scene/World.h"

#include <glm/gtc/type_ptr.hpp>

namespace velmora::Graphics {
namespace {

constexpr std::string_view copyShader = "Blit";
constexpr std::string_view sourceProperty = "_MainTex";
constexpr std::string_view texelSizeSuffix = "_TexelSize";
constexpr int matrixColumns = 4;

/// Where a draw looks from.
struct View {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec3 position;
};

// Dereferences without a test, so call it only after `HasDevice` has returned true.
GraphicsDevice& Device() {
    return *GraphicsDevice::Current();
}

using WorkClock = std::chrono::steady_clock;
// How many timed calls are open. `workSpent` adds up over calls until `TakeWorkTime` empties it.
int workDepth = 0;
WorkClock::time_point workStart;
WorkClock::duration workSpent{};

/// Times the outermost of nested graphics calls.
class WorkTimer {
public:
    // `RenderFrame` calls `RenderCamera`, which has a timer too; only the step from 0 to 1 starts
    // the clock and only the step back to 0 adds to the total, so nested time is not counted
    // twice.
    WorkTimer() {
        if (workDepth++ == 0)
            workStart = WorkClock::now();
    }
    WorkTimer(const WorkTimer&) = delete;
    WorkTimer& operator=(const WorkTimer&) = delete;
    ~WorkTimer() {
        if (--workDepth == 0)
            workSpent += WorkClock::now() - workStart;
    }
};

// The order of choice is the given texture, then the active one, then the game's screen.
RenderTexture& TargetOf(const AssetRef<RenderTexture>& target) {
    if (target)
        return *target;
    if (const AssetRef<RenderTexture> active = RenderTexture::Active())
        return *active;
    return Device().ScreenTarget();
}

// One material shared by the blits that bring none of their own, made on first use and tried again
// later if creation gave nothing.
const AssetRef<Material>& CopyMaterial() {
    static AssetRef<Material> material;
    if (!material)
        material = Material::Create(copyShader);
    return material;
}

GLenum DepthFunction(DepthTest test) {
    switch (test) {
    case DepthTest::LessEqual: return GL_LEQUAL;
    case DepthTest::Less: return GL_LESS;
    case DepthTest::Equal: return GL_EQUAL;
    case DepthTest::GreaterEqual: return GL_GEQUAL;
    case DepthTest::Greater: return GL_GREATER;
    case DepthTest::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

// Blending is enabled before the factors are chosen, and each mode sets its own, so nothing
// carries over from an earlier draw.
void ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Off) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (blend) {
    case BlendMode::Alpha:
        // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
        // = 0.75. Using the colour factors for it would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    case BlendMode::Off: break;
    }
}

// Sets blending, depth and culling on every pass, since GL keeps whatever the last draw left. An
// overlay ignores the shader's depth and cull settings but keeps its blending.
void ApplyState(const RenderState& state, bool overlay) {
    ApplyBlend(state.blend);
    if (overlay || state.depthTest == DepthTest::Always) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(DepthFunction(state.depthTest));
    }
    glDepthMask(!overlay && state.depthWrite ? GL_TRUE : GL_FALSE);
    if (overlay || state.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

// Values are stored as four floats, and the uniform's type decides how many are sent. For integers
// and booleans the fraction is cut off, so 2.9 arrives as 2. Other types are left untouched.
void SetVector(const ShaderProgram::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
    case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(uniform.location, static_cast<GLint>(value.x)); break;
    default: break;
    }
}

// The material's own texture wins over a global one of the same name. Null means neither has it,
// and `BindProperties` then uses white.
Texture* FindTexture(const Material& material, std::string_view property) {
    Texture* texture = material.Properties().FindTexture(property);
    return texture ? texture : Shader::Globals().FindTexture(property);
}

Vec4 FindVector(const Material& material, std::string_view property) {
    if (const Vec4* value = material.Properties().FindVector(property))
        return *value;
    if (const Vec4* value = Shader::Globals().FindVector(property))
        return *value;
    // Nobody has to set these: for a 256 by 128 `_MainTex`, `_MainTex_TexelSize` becomes (1/256,
    // 1/128, 256, 128). A value set on the material or globally comes first.
    if (std::string_view(property).ends_with(texelSizeSuffix)) {
        property.remove_suffix(texelSizeSuffix.size());
        if (Texture* texture = FindTexture(material, property)) {
            const Vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
            return {1.f / size.x, 1.f / size.y, size.x, size.y};
        }
    }
    const Vec4* fallback = material.GetShader()->DefaultValue(property);
    return fallback ? *fallback : Vec4();
}

// The engine's own names are tested first, so a material or global cannot override them. An
// unknown matrix falls back to identity, which leaves positions unchanged.
Mat4 FindMatrix(const Material& material, std::string_view property, const View& view, const Mat4& model) {
    if (property == "engine_Model")
        return model;
    if (property == "engine_View")
        return view.view;
    if (property == "engine_Projection")
        return view.projection;
    if (property == "engine_ViewProjection")
        return view.projection * view.view;
    const Mat4* value = material.Properties().FindMatrix(property);
    if (!value)
        value = Shader::Globals().FindMatrix(property);
    return value ? *value : Mat4(1.f);
}

// The program must already be in use, because GL writes uniforms to the current one. Uniforms are
// handled by kind: samplers, matrices, the engine's own vectors, then material values.
void BindProperties(const ShaderProgram& program, const Material& material, const View& view, const Mat4& model) {
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.textureUnit >= 0) {
            Texture* texture = FindTexture(material, uniform.name);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
            // White stands in for a missing texture, so a shader that multiplies by the sample
            // keeps its colour.
            glBindTexture(GL_TEXTURE_2D, (texture ? *texture : Device().White()).DeviceTexture());
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Mat4 matrix = FindMatrix(material, uniform.name, view, model);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix));
        } else if (uniform.name == "engine_CameraPosition") {
            SetVector(uniform, Vec4(view.position, 1.f));
        } else if (uniform.name == "engine_Time") {
            // Fills all four components with the time, so the uniform may be a float or any vector
            // that `SetVector` handles.
            SetVector(uniform, Vec4(Time::Now()));
        } else {
            SetVector(uniform, FindVector(material, uniform.name));
        }
    }
}

// Call this after the mesh is bound, because GL records attribute pointers in the vertex array
// that is bound at the time. The buffer's contents are replaced on each call.
void BindInstances(std::span<const Mat4> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, Device().InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    const auto first = static_cast<GLuint>(VertexAttribute::InstanceModel);
    // A matrix attribute takes four locations in a row, one per column, at bytes 0, 16, 32 and 48
    // of each 64-byte matrix.
    for (GLuint column = 0; column < matrixColumns; ++column) {
        glEnableVertexAttribArray(first + column);
        glVertexAttribPointer(first + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(column * sizeof(Vec4)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(first + column, 1);
    }
}

// The enabled flags live in the mesh's vertex array. Left on, a later draw of that mesh without
// instancing would still read the instance buffer.
void UnbindInstances() {
    const auto first = static_cast<GLuint>(VertexAttribute::InstanceModel);
    for (GLuint column = 0; column < matrixColumns; ++column)
        glDisableVertexAttribArray(first + column);
}

void Submit(const Mesh::DrawRange& range, int instances) {
    const bool triangles = range.topology == Topology::Triangles;
    const GLenum mode = triangles ? GL_TRIANGLES : GL_LINES;
    // With an index buffer bound, GL takes this pointer as a byte offset into that buffer.
    const auto* offset = reinterpret_cast<const void*>(range.byteOffset);
    if (instances > 1)
        glDrawElementsInstanced(mode, range.indexCount, GL_UNSIGNED_INT, offset, instances);
    else
        glDrawElements(mode, range.indexCount, GL_UNSIGNED_INT, offset);
    ++Device().frame.drawCalls;
    // 36 indices drawn 10 times count as 120 triangles. Lines add to the draw calls only.
    if (triangles)
        Device().frame.triangles += range.indexCount / 3 * instances;
}

/// One pass of one submesh, at `model` or at each of the instances.
void DrawPass(const Mesh& mesh, int submesh, const Material& material, int pass, const View& view, const Mat4& model,
              std::span<const Mat4> instances, bool overlay) {
    Shader& shader = *material.GetShader();
    // Without shader support the instances are still drawn, one call each, in the loop at the end.
    const bool instanced = !instances.empty() && shader.SupportsInstancing();
    ShaderProgram* program = shader.Program(pass, material.Keywords(), instanced);
    // The mesh is bound only when there is a program; a missing program, submesh range or index
    // skips the pass before any state changes.
    const std::optional<Mesh::DrawRange> range = program ? mesh.Bind(submesh) : std::nullopt;
    if (!range || range->indexCount == 0)
        return;
    program->Use();
    BindProperties(*program, material, view, model);
    ApplyState(shader.State(pass), overlay);
    if (instanced) {
        BindInstances(instances);
        Submit(*range, static_cast<int>(instances.size()));
        UnbindInstances();
        return;
    }
    for (const Mat4& each : instances.empty() ? std::span(&model, 1) : instances) {
        // The address shows whether the span wraps `model` itself, whose properties are bound
        // already. Real instances need theirs bound again, since the model matrix differs.
        if (&each != &model)
            BindProperties(*program, material, view, each);
        Submit(*range, 1);
    }
}

void DrawPasses(const Mesh& mesh, int submesh, const Material& material, int pass, const View& view, const Mat4& model,
                std::span<const Mat4> instances, bool overlay = false) {
    if (!material.GetShader())
        return;
    // A negative pass means every pass of the shader, in order.
    if (pass >= 0) {
        DrawPass(mesh, submesh, material, pass, view, model, instances, overlay);
        return;
    }
    for (int each = 0; each < material.GetShader()->PassCount(); ++each)
        DrawPass(mesh, submesh, material, each, view, model, instances, overlay);
}

// Items that carry instances of their own do not join a run, because a run collects just one
// matrix from each item.
bool SharesDraw(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material && a.pass == b.pass &&
           a.instances.empty() && b.instances.empty() && a.instanceCount == 1 && b.instanceCount == 1;
}

bool CanInstance(const DrawItem& item) {
    const Shader* shader = item.material->GetShader().Get();
    return shader && shader->SupportsInstancing() && !item.material->IsTransparent();
}

/// Draws the list in its order; runs of the same opaque mesh and material become one instanced draw.
void DrawList(const RenderList& list, const View& view) {
    const std::span<const DrawItem> items = list.Items();
    std::vector<Mat4> models;
    // For items A A A B, `end` stops at 3: the three As go out as one draw with three matrices,
    // then B follows alone. Only neighbours merge, so the list's sorting decides how much is
    // saved, and the drawing order is kept.
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
        size_t end = first + 1;
        if (CanInstance(item))
            while (end < items.size() && SharesDraw(item, items[end]))
                ++end;
        if (end - first > 1) {
            // The vector is reused between runs. That works because `DrawPasses` has finished with
            // the matrices by the time it returns.
            models.clear();
            for (size_t index = first; index < end; ++index)
                models.push_back(items[index].model);
            DrawPasses(*item.mesh, item.submesh, *item.material, item.pass, view, item.model, models);
        } else {
            DrawPasses(*item.mesh, item.submesh, *item.material, item.pass, view, item.model, item.instances);
        }
        first = end;
    }
}

/// A GL error is a fault of the engine's drawing code; it is logged once a frame, so that tests catch it.
void ReportDeviceErrors() {
    // GL may hold several error flags and hands out one per call, so the loop reads until none is
    // left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        Log::Error("the graphics device reports error {:#x}", error);
}

// Viewport point (0, 0) is the lower left corner of the camera's area. A `rect` over the right
// half of an 800 pixel target gives x = 400 and width 400.
Box2i PixelArea(const Camera& camera) {
    const Vec2 offset = Vec2(camera.ViewportToScreenPoint(Vec3(0.f)));
    const Vec2i size = camera.PixelSize();
    return {RoundToInt(offset.x), RoundToInt(offset.y), size.x, size.y};
}

void ClearArea(const Camera& camera) {
    if (camera.clearFlags == ClearFlags::Nothing)
        return;
    const Color color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, color.a);
    // `glClear` obeys the depth mask, which an earlier pass may have turned off; without this line
    // old depths would survive. It obeys the scissor box too, so `RenderCamera` sets that before
    // coming here.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clearFlags == ClearFlags::SolidColor ? GL_COLOR_BUFFER_BIT : 0));
}

void Collect(RenderList& list, const Camera& camera) {
    for (Renderer* renderer : World::Stage().GetAllInChildren<Renderer>())
        if (renderer->IsVisibleTo(camera))
            Log::Guard(renderer->Object().name, [&] { renderer->Collect(list, camera); });
}

} // namespace

bool HasDevice() {
    return GraphicsDevice::Current() != nullptr;
}

void RenderFrame() {
    if (!HasDevice())
        return;
    const WorkTimer timing;
    // Each camera clears at most its own area, so parts that no camera covers stay black.
    Clear(nullptr, Color::black);
    for (Camera* camera : Camera::AllCameras())
        RenderCamera(*camera);
    ReportDeviceErrors();
    // The counts run from one drawn frame to the next, so that blits made by the frame's updates are in them.
    Device().lastFrame = std::exchange(Device().frame, {});
}

void RenderCamera(Camera& camera) {
    if (!HasDevice())
        return;
    const WorkTimer timing;
    // Light values are published before collecting, so that they are in place for anything drawn
    // from then on.
    Light::PublishGlobals();
    // Renderers may draw into textures of their own while they collect, so the camera's target is bound afterwards.
    RenderList list(Frustum(camera.ProjectionMatrix() * camera.ViewMatrix()));
    Collect(list, camera);
    const SceneObject& eye = camera.Object();
    list.Sort(eye.Position(), eye.Forward(), camera.orthographic);
    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : Device().ScreenTarget();
    target.BindForDrawing();
    const Box2i area = PixelArea(camera);
    glViewport(area.x, area.y, area.width, area.height);
    // The viewport does not limit `glClear`; the scissor box does, and keeps this camera from
    // wiping its neighbours' areas.
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    ClearArea(camera);
    DrawList(list, {camera.ViewMatrix(), camera.ProjectionMatrix(), eye.Position()});
    // Turned off again so that later blits and mesh draws are not cut to this camera's area.
    glDisable(GL_SCISSOR_TEST);
}

void Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& target, const AssetRef<Material>& material,
          int pass) {
    if (!HasDevice())
        return;
    const WorkTimer timing;
    const AssetRef<Material>& used = material ? material : CopyMaterial();
    if (!used)
        return;
    // The source stays set on the material afterwards. With no source, the material's own
    // `_MainTex` is used.
    if (source)
        used->SetTexture(sourceProperty, source);
    TargetOf(target).BindForDrawing();
    // The default view and the model are identity, so the quad's positions reach clip space
    // unchanged; overlay state skips depth and culling.
    DrawPasses(Device().Quad(), 0, *used, pass, {}, Mat4(1.f), {}, true);
}

void Clear(const AssetRef<RenderTexture>& target, Color color, bool depth) {
    if (!HasDevice())
        return;
    const WorkTimer timing;
    RenderTexture& texture = TargetOf(target);
    texture.BindForDrawing();
    // Lifts the two limits that `glClear` obeys, scissor box and depth mask, so that the whole
    // target is cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (depth && texture.HasDepth() ? GL_DEPTH_BUFFER_BIT : 0));
}

void DrawMeshNow(const Mesh& mesh, const Mat4& matrix, const Material& material, int pass,
                 const AssetRef<RenderTexture>& target, const Camera* camera) {
    if (!HasDevice())
        return;
    const WorkTimer timing;
    TargetOf(target).BindForDrawing();
    // Without a camera both matrices stay identity, and `matrix` alone takes the mesh to clip
    // space.
    View view;
    if (camera)
        view = {camera->ViewMatrix(), camera->ProjectionMatrix(), camera->Object().Position()};
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh)
        DrawPasses(mesh, submesh, material, pass, view, matrix, {});
}

Image ReadPixels(const AssetRef<RenderTexture>& source, Box2i region) {
    if (!HasDevice())
        return {};
    const WorkTimer timing;
    RenderTexture& texture = TargetOf(source);
    // Cuts the region to the texture: from -10 to 40 on a 100 pixel width becomes 0 to 40. The far
    // edges are clamped no lower than the near ones, so sizes cannot be negative; a region wholly
    // outside gives an empty image and no read.
    const int left = Clamp(region.x, 0, texture.Width());
    const int bottom = Clamp(region.y, 0, texture.Height());
    const int right = Clamp(region.Right(), left, texture.Width());
    const int top = Clamp(region.Top(), bottom, texture.Height());
    Image image(right - left, top - bottom);
    if (image.pixels.empty())
        return image;
    texture.BindForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, which agrees with a region measured from the bottom left.
    glReadPixels(left, bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Image ReadPixels(RenderTexture& source, Box2i region) {
    return ReadPixels(AssetRef<RenderTexture>(&source), region);
}

Image Screenshot() {
    if (!HasDevice())
        return {};
    const WorkTimer timing;
    // Reads the game's own screen target, not the window, so it also works headless and has no
    // letterbox bars.
    RenderTexture& screen = Device().ScreenTarget();
    return ReadPixels(AssetRef<RenderTexture>(&screen), {0, 0, screen.Width(), screen.Height()});
}

FrameStats LastFrame() {
    return HasDevice() ? Device().lastFrame : FrameStats{};
}

// Hands over the time gathered since the last call and starts again from zero. A graphics call
// still running is counted only once it ends.
WorkClock::duration TakeWorkTime() {
    return std::exchange(workSpent, {});
}

} // namespace velmora::Graphics
