/*
 * Makes GL objects wrapped in owners that remember which context they came from, and keeps the
 * number of the current context. `SetCurrentContext` must be called when a context opens and
 * before it closes, since each `GlObject` compares its stamp with that number before using or
 * deleting its id.
 */
#include "engine/render/Gl.h"

namespace velmora {
namespace {

// Raised before each context is used, so a live context's number is not 0, which stands for none.
uint32_t contextSerial = 0;
bool contextExists = false;

} // namespace

GlObject::GlObject(GLuint object, Deleter deleteObject)
    : id(object), context(gl::CurrentContext()), deleter(deleteObject) {}

// Frees its own object first, then empties the other, so that only one owner ever deletes the id.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        Reset();
        id = std::exchange(other.id, 0);
        context = std::exchange(other.context, 0);
        deleter = other.deleter;
    }
    return *this;
}

GLuint GlObject::Id() const {
    return context != 0 && context == gl::CurrentContext() ? id : 0;
}

// Tests `Id()` rather than `id`: GL reuses numbers, so deleting one from a closed context could
// destroy an unrelated object in the next.
void GlObject::Reset() {
    if (Id() != 0)
        deleter(id);
    id = 0;
    context = 0;
}

namespace gl {

GlObject MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, [](GLuint object) { glDeleteBuffers(1, &object); }};
}

GlObject MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {id, [](GLuint object) { glDeleteTextures(1, &object); }};
}

GlObject MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return {id, [](GLuint object) { glDeleteFramebuffers(1, &object); }};
}

GlObject MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return {id, [](GLuint object) { glDeleteRenderbuffers(1, &object); }};
}

GlObject MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return {id, [](GLuint object) { glDeleteVertexArrays(1, &object); }};
}

GlObject MakeProgram() {
    return {glCreateProgram(), [](GLuint object) { glDeleteProgram(object); }};
}

GlObject MakeShader(GLenum stage) {
    return {glCreateShader(stage), [](GLuint object) { glDeleteShader(object); }};
}

uint32_t CurrentContext() {
    return contextExists ? contextSerial : 0;
}

// Closing keeps the serial. The first context is 1, none is 0 and the next is 2, so old stamps do
// not match again.
void SetCurrentContext(bool exists) {
    contextExists = exists;
    if (exists)
        ++contextSerial;
}

} // namespace gl
} // namespace velmora
