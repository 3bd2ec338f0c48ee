/*
 * Compiles a vertex and a fragment stage, links them into a GL program and lists its active
 * uniforms. Link drives every step and hands out a program only after all of them have succeeded;
 * otherwise it returns null, with the GL log appended to the caller's string. A GL context has to
 * be current throughout.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/VertexLayout.h"

#include <array>
#include <cstring>

namespace velmora {
namespace {

// The index of a name is its attribute location, in the order of VertexAttribute. a_instanceModel
// has to stay last: it takes four locations, 5 to 8, so a name added after it would be bound to 6
// and overlap it.
constexpr std::array attributeNames{"a_position", "a_normal", "a_color", "a_uv0", "a_uv1", "a_instanceModel"};

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length and gives 0 when there is no log. At least one
    // zero byte keeps the strlen below inside the buffer.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

GlObject CompileStage(GLenum stage, const std::string& source, std::string& problems) {
    GlObject shader = gl::MakeShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    problems += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + InfoLog(shader.Id(), false);
    return {};
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Link(const std::string& vertexSource, const std::string& fragmentSource,
                                                   std::string& problems) {
    // Both stages are compiled before either is checked, so one call can report the errors of
    // both.
    const GlObject vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, problems);
    const GlObject fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, problems);
    if (!vertex || !fragment)
        return nullptr;
    auto linked = std::make_unique<ShaderProgram>();
    linked->program = gl::MakeProgram();
    const GLuint id = linked->program.Id();
    glAttachShader(id, vertex.Id());
    glAttachShader(id, fragment.Id());
    // Bindings take effect at the next link, so they have to come before it. Binding a name that
    // the source does not use is no error.
    for (size_t location = 0; location < attributeNames.size(); ++location)
        glBindAttribLocation(id, static_cast<GLuint>(location), attributeNames[location]);
    glLinkProgram(id);
    GLint done = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &done);
    if (done != GL_TRUE) {
        problems += "link: " + InfoLog(id, true);
        return nullptr;
    }
    linked->FindUniforms();
    return linked;
}

void ShaderProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so this one has to be made current first. It
    // is still in use when Link returns.
    Use();
    int textureUnits = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(program.Id(), name.data()), type};
        // Members of a uniform block are active but have no location. They are skipped before a
        // texture unit is handed out.
        if (uniform.location < 0)
            continue;
        if (IsSampler(type)) {
            // Units count samplers, not uniforms: samplers at indices 0 and 2 get units 0 and 1.
            // The program remembers the value, so it is set once here.
            uniform.textureUnit = textureUnits++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        uniforms.push_back(std::move(uniform));
    }
}

} // namespace velmora
