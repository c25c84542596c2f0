#pragma once

#include "engine/render/CameraPass.h"
#include "engine/render/gl/GlObjects.h"

#include <map>
#include <string_view>

namespace skerrow::gl {

/// Parts of a shader that cost nothing unless they are switched on. Each is a macro in the shader's text.
enum Feature : unsigned {
    Textured = 1 << 0,
    Shadowed = 1 << 1,
    Unlit = 1 << 2,
    Rim = 1 << 3,
    Clipped = 1 << 4,
    Grey = 1 << 5,
    Foam = 1 << 6,
    DepthOnly = 1 << 7,
    Unfiltered = 1 << 8,
};

struct ShaderText {
    std::string_view Vertex;
    std::string_view Fragment;
};

/// A shader, compiled for each set of features when that is first used.
class Program {
public:
    explicit Program(ShaderText text) : Text(text) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Throws std::runtime_error when the driver refuses the shader.
    void Use(unsigned features = 0);

    /// Set a uniform of the variant in use; one that it lacks is skipped.
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

    /// Sets the uniforms that all shaders share: the camera, the light and the fog.
    void SetScene(const CameraPass& pass) const;

private:
    GLint Find(const char* name) const { return glGetUniformLocation(Current, name); }

    ShaderText Text;
    std::map<unsigned, GLuint> Variants;
    GLuint Current = 0;
};

} // namespace skerrow::gl
