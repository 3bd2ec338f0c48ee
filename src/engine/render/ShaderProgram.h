#pragma once

#include "engine/render/Gl.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// One linked variant of a shader's pass, with the uniforms that it reads. Its shader owns it.
class ShaderProgram {
public:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int textureUnit = -1; ///< For samplers.
    };

    /// Null, with the compiler's words in `problems`, when a stage does not compile or the program does not link.
    static std::unique_ptr<ShaderProgram> Link(const std::string& vertexSource, const std::string& fragmentSource,
                                               std::string& problems);

    void Use() const { glUseProgram(program.Id()); }
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    void FindUniforms();

    GlObject program;
    std::vector<Uniform> uniforms;
};

} // namespace velmora
