#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace velmora {

/// Owns one object of the GL context, and deletes it only if that context still exists: objects outlive the window
/// at shutdown, and the context takes its objects with it.
class GlObject {
public:
    using Deleter = void (*)(GLuint);

    GlObject() = default;
    GlObject(GLuint object, Deleter deleteObject);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject() { Reset(); }

    /// 0 when there is none, or when it belonged to a context that has gone.
    GLuint Id() const;
    explicit operator bool() const { return Id() != 0; }
    void Reset();

private:
    GLuint id = 0;
    uint32_t context = 0;
    Deleter deleter = nullptr;
};

namespace gl {

GlObject MakeBuffer();
GlObject MakeTexture();
GlObject MakeFramebuffer();
GlObject MakeRenderbuffer();
GlObject MakeVertexArray();
GlObject MakeProgram();
GlObject MakeShader(GLenum stage);

/// Counts contexts, so that objects of a closed one are not deleted in the next. 0 while none is current.
uint32_t CurrentContext();
void SetCurrentContext(bool exists);

} // namespace gl
} // namespace velmora
