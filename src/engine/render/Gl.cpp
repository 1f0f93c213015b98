/*
 * Creates, fills, binds and deletes OpenGL ES objects. Constructors generate the names and
 * destructors delete them; the methods between mostly change the context's current bindings and
 * leave them changed, so the order of calls matters to whoever draws. Shaders that do not link and
 * incomplete framebuffers end in an exception.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tide::gl {
namespace {

// The version has to open the source, so it is put ahead of the callers' pieces. Fragment shaders
// in ES have no default precision for float or for shadow samplers.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Returns the compiler's complaints, if the stage does not compile.
std::string AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces)
{
    std::string source(Preamble);
    for (const std::string_view piece : pieces)
        source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed, so that it reads as an empty string when the driver has nothing to say.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // The shader is merely marked here; GL keeps it until the program it is attached to is
    // deleted.
    glDeleteShader(shader);
    return log;
}

// Checks the framebuffer that is bound, so a constructor binds its own first.
void RequireCompleteFramebuffer()
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot make a render target");
}

} // namespace

Program::Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment)
{
    id = glCreateProgram();
    // The compile status is not asked for: a stage that failed also fails the link. Until then the
    // log may hold mere warnings, so it is used only in the exception.
    const std::string complaints =
        AttachStage(id, GL_VERTEX_SHADER, vertex) + AttachStage(id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(id);
        throw std::runtime_error("a shader does not build: " + complaints + log);
    }
}

Program::~Program()
{
    glDeleteProgram(id);
}

void Program::Use() const
{
    glUseProgram(id);
}

int Program::Uniform(const char* name) const
{
    // Gives -1 for a name that the linked program does not use, and GL ignores values set at -1.
    return glGetUniformLocation(id, name);
}

Buffer::Buffer(Kind kind, Usage usage)
    : target(kind == Kind::Vertices  ? GL_ARRAY_BUFFER
             : kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER
                                     : GL_UNIFORM_BUFFER),
      usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW)
{
    glGenBuffers(1, &id);
}

Buffer::~Buffer()
{
    glDeleteBuffers(1, &id);
}

void Buffer::Bind() const
{
    glBindBuffer(target, id);
}

void Buffer::Upload(const void* data, std::size_t bytes)
{
    // Binding an index buffer also attaches it to the vertex array bound at the time.
    Bind();
    glBufferData(target, GLsizeiptr(bytes), data, usage);
}

VertexArray::VertexArray()
{
    glGenVertexArrays(1, &id);
}

VertexArray::~VertexArray()
{
    glDeleteVertexArrays(1, &id);
}

void VertexArray::Bind() const
{
    glBindVertexArray(id);
}

void VertexArray::Attribute(int location, int count, Type type, std::size_t stride, std::size_t offset,
                            bool perInstance)
{
    const GLenum component = type == Type::Float ? GL_FLOAT : type == Type::UnitByte ? GL_UNSIGNED_BYTE : GL_BYTE;
    glEnableVertexAttribArray(location);
    // The pointer takes its data from the vertex buffer bound now, and a later bind does not
    // change that. Only UnitByte is normalised, so a byte of 255 reads as 1.
    glVertexAttribPointer(location, count, component, type == Type::UnitByte, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves to the next value once per instance, 0 once per vertex.
    glVertexAttribDivisor(location, perInstance);
}

Texture::Texture(Format format, int width, int height, int mipLevels) : format(format)
{
    glGenTextures(1, &id);
    // Binds to unit 0, as Upload and GenerateMipmaps do, displacing the texture that was there.
    Bind();
    const GLenum storage = format == Format::Rgba ? GL_RGBA8 : format == Format::Red ? GL_R8 : GL_DEPTH_COMPONENT16;
    // This storage is immutable: another size takes another Texture.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, storage, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lets a shadow sampler compare with the stored depth and return how much passes.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture()
{
    glDeleteTextures(1, &id);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels)
{
    Bind();
    // By default GL expects rows to start at multiples of 4 bytes, so a Red rectangle 5 wide would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::GenerateMipmaps()
{
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

Target::Target(int width, int height, int samples, bool withDepth) : width(width), height(height)
{
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glGenFramebuffers(1, &id);
    Bind();
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Asking for 8 samples where the device has 4 gives 4. Colour and depth get the same
        // count, which a complete framebuffer requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(storage[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth)
        attach(storage[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireCompleteFramebuffer();
}

Target::Target(int width, int height, const Texture& depth) : width(width), height(height)
{
    glGenFramebuffers(1, &id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    RequireCompleteFramebuffer();
}

Target::~Target()
{
    glDeleteFramebuffers(1, &id);
    // Names of 0 are skipped, so this also suits targets without depth storage or with a texture
    // instead.
    glDeleteRenderbuffers(2, storage);
}

void Target::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

void Target::CopyTo(unsigned framebuffer, int x, int y, int toWidth, int toHeight) const
{
    // Reading and drawing stay bound to different framebuffers afterwards, and the viewport is not
    // touched.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, x, y, x + toWidth, y + toHeight, GL_COLOR_BUFFER_BIT,
                      toWidth == width && toHeight == height ? GL_NEAREST : GL_LINEAR);
}

} // namespace tide::gl
