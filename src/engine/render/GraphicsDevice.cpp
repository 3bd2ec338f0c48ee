#include "engine/render/GraphicsDevice.h"

#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/VertexLayout.h"

namespace velmora {
namespace {

GraphicsDevice* current = nullptr;

/// The bars beside or above a letterboxed screen: cocoa, darkened, so that they read as a frame and not as content.
constexpr Color letterboxColor{0.14f, 0.09f, 0.08f, 1.f};

AssetRef<Mesh> MakeQuad() {
    AssetRef<Mesh> quad = Mesh::Create("Quad");
    quad->positions = {{-1.f, -1.f, 0.f}, {-1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}, {1.f, -1.f, 0.f}};
    quad->uv0 = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    quad->SetSubmeshCount(1);
    quad->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    quad->Apply();
    return quad;
}

AssetRef<Texture> MakeWhite() {
    AssetRef<Texture> white = Texture::Create(1, 1);
    const std::array<uint8_t, 4> pixel{255, 255, 255, 255};
    white->SetPixels({0, 0, 1, 1}, pixel);
    white->name = "White";
    return white;
}

/// What a shader reads where a mesh lacks the attribute: white vertices facing the camera, at texture origin.
void SetMissingAttributes() {
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Normal), 0.f, 0.f, -1.f, 0.f);
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1.f, 1.f, 1.f, 1.f);
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Uv0), 0.f, 0.f, 0.f, 0.f);
    glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Uv1), 0.f, 0.f, 0.f, 0.f);
}

} // namespace

struct GraphicsDevice::Buffers {
    GlObject instances = gl::MakeBuffer();
};

GraphicsDevice::GraphicsDevice() : buffers(std::make_unique<Buffers>()), quad(MakeQuad()), white(MakeWhite()) {
    current = this;
    SetMissingAttributes();
    // Shaders drawn before the first camera see the default light, not a zero direction.
    Light::PublishDefaults();
    // Front faces are clockwise on screen.
    glFrontFace(GL_CW);
}

GraphicsDevice::~GraphicsDevice() {
    if (screenTarget)
        screenTarget->Destroy();
    current = nullptr;
}

uint32_t GraphicsDevice::InstanceBuffer() const {
    return buffers->instances.Id();
}

GraphicsDevice* GraphicsDevice::Current() {
    return current;
}

RenderTexture& GraphicsDevice::ScreenTarget() {
    const Vec2i size{Screen::Width(), Screen::Height()};
    const int samples = Quality::ScreenAntiAliasing();
    if (!screenTarget || screenTarget->Width() != size.x || screenTarget->Height() != size.y ||
        screenTarget->AntiAliasing() != samples) {
        if (screenTarget)
            screenTarget->Destroy();
        screenTarget = RenderTexture::Create({size.x, size.y, TextureFormat::Rgba8, true, samples});
        screenTarget->name = "Screen";
    }
    return *screenTarget;
}

void GraphicsDevice::Present(Vec2i drawableSize) {
    RenderTexture& screen = ScreenTarget();
    screen.BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(letterboxColor.r, letterboxColor.g, letterboxColor.b, letterboxColor.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const Box2i to = Screen::Viewport();
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), to.x, to.y, to.Right(), to.Top(), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

} // namespace velmora
