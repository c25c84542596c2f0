#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace skerrow::gl {

/// Counts the contexts that have been given up. Meshes and textures can outlive a context, and the names they hold
/// then mean nothing.
inline unsigned ContextEpoch = 0;

/// Owns one OpenGL name.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &Id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() {
        if (IsAlive())
            Delete(1, &Id);
    }

    operator GLuint() const { return Id; }
    bool IsAlive() const { return Epoch == ContextEpoch; }

private:
    GLuint Id = 0;
    unsigned Epoch = ContextEpoch;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture units, which every shader uses for the same things.
enum Unit : GLint { PictureUnit, PatternUnit, ShoresUnit, ShadowUnit };

inline void BindTexture(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Reads an attribute from the bound buffer. Bytes are read as 0..1.
inline void PointAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

/// Fills a buffer from a vector or an array, and leaves it bound.
void Fill(GLenum target, GLuint buffer, const auto& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace skerrow::gl
