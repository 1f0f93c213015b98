// Thin owners of OpenGL ES objects. They need a current context from construction to destruction.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tide::gl {

/// The name of one GL object. Neither copied nor moved.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned Id() const { return id; }

protected:
    Object() = default;
    ~Object() = default;

    unsigned id = 0;
};

class Program : public Object {
public:
    /// Each stage is given in pieces, without the version and default precisions. Throws with the driver's message.
    Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
    ~Program();

    void Use() const;
    /// The location of a uniform; look it up once.
    int Uniform(const char* name) const;
};

class Buffer : public Object {
public:
    enum class Kind { Vertices, Indices, Uniforms };
    enum class Usage { Static, Stream };

    explicit Buffer(Kind kind, Usage usage = Usage::Stream);
    ~Buffer();

    void Bind() const;
    /// Binds the buffer and replaces its content.
    void Upload(const void* data, std::size_t bytes);
    template <typename Range>
    void Upload(const Range& items)
    {
        Upload(std::data(items), std::span(items).size_bytes());
    }

private:
    unsigned target;
    unsigned usage;
};

class VertexArray : public Object {
public:
    enum class Type { Float, UnitByte, SignedByte }; ///< UnitByte reads as 0..1, SignedByte as -128..127

    VertexArray();
    ~VertexArray();

    void Bind() const;
    /// Feeds an input of the bound array from the bound vertex buffer.
    static void Attribute(int location, int count, Type type, std::size_t stride, std::size_t offset,
                          bool perInstance = false);
};

/// A 2D texture, clamped at its edges and filtered linearly.
class Texture : public Object {
public:
    enum class Format { Rgba, Red, Depth };

    Texture(Format format, int width, int height, int mipLevels = 1);
    ~Texture();

    void Bind(int unit = 0) const;
    /// Binds the texture and fills a rectangle of it from tightly packed rows.
    void Upload(int x, int y, int width, int height, const void* pixels);
    void GenerateMipmaps();

private:
    Format format;
};

/// A framebuffer with the storage that it draws into.
class Target : public Object {
public:
    /// RGBA colour, with depth if asked for. `samples` is lowered to what the device has; 0 is no multisampling.
    Target(int width, int height, int samples, bool withDepth);
    /// Draws depth alone, into a texture that must outlive the target.
    Target(int width, int height, const Texture& depth);
    ~Target();

    /// Also sets the viewport.
    void Bind() const;
    /// Copies the colour into a rectangle of another framebuffer (0 is the window's), resolving any samples.
    void CopyTo(unsigned framebuffer, int x, int y, int toWidth, int toHeight) const;

    const int width;
    const int height;

private:
    unsigned storage[2] = {};
};

} // namespace tide::gl
