/*
 * Finds sprites by name, and decodes their texels only when asked. Find goes through one shared
 * shelf, which looks up a name's file the first time, reads the image's size and remembers the
 * outcome, failures included. The shelf reads the borders of all listed sprites once, when it is
 * made. Load opens the file again and returns texels with their colour multiplied by alpha,
 * keeping no copy.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/templates/Words.h"

#include <stb_image.h>

#include <map>
#include <memory>

namespace tide {
namespace {

constexpr std::string_view Folder = "Atlas/";
constexpr std::string_view SlicesFile = "Atlas/slices.txt";
// An image 128 texels wide thus becomes a sprite 64 units wide.
constexpr float TexelsPerUnit = 2; // the scale at which the build draws the SVG files

std::optional<std::string> FileOf(std::string_view name)
{
    return Assets::Locate(fmt::format("{}{}.png", Folder, name));
}

struct SpriteShelf : Singleton<SpriteShelf> {
    SpriteShelf()
    {
        const std::string text = Assets::Read(SlicesFile).value_or("");
        // Each line is guarded by itself, so a faulty one does not cost the sprites on the other
        // lines their borders.
        for (const std::string_view line : Words::Split(text, "\n"))
            if (!line.starts_with('#'))
                Guarded([&] { ReadBorders(line); });
    }

    void ReadBorders(std::string_view line)
    {
        const std::string_view name = Words::Take(line);
        const auto next = [&] {
            const auto number = Words::Number(Words::Take(line));
            if (!number)
                Fail("{}: {} needs four borders: left, top, right and bottom", SlicesFile, name);
            return float(*number);
        };
        // The braces matter: they make the four calls run from left to right, which the arguments
        // of an ordinary call need not do. If a name is listed twice, the first line counts.
        borders.emplace(name, Margins{next(), next(), next(), next()});
    }

    std::optional<Sprite> Open(std::string_view name) const
    {
        const auto file = FileOf(name);
        int width = 0, height = 0;
        // Reads the image's header without decoding its texels, so finding a sprite stays cheap.
        if (!file || !stbi_info(file->c_str(), &width, &height, nullptr))
            return std::nullopt;
        Sprite sprite;
        // Made from the file's path, not from an address, so that it can be the same after a
        // restart.
        sprite.key = std::hash<std::string>()(*file);
        sprite.name = name;
        sprite.size = Vec2(width, height) / TexelsPerUnit;
        if (const auto found = borders.find(name); found != borders.end())
            sprite.borders = found->second;
        return sprite;
    }

    std::map<std::string, Margins, std::less<>> borders;
    // An empty optional marks a name that could not be opened. Find hands out pointers into this
    // map, which stay valid as it grows because a map does not move its entries.
    std::map<std::string, std::optional<Sprite>, std::less<>> sprites;
};

} // namespace

const Sprite* Sprite::Find(std::string_view path)
{
    // The name with the folder and the name without it share one entry.
    if (path.starts_with(Folder))
        path.remove_prefix(Folder.size());
    SpriteShelf& shelf = SpriteShelf::Instance();
    auto found = shelf.sprites.find(path);
    // A failed search is kept as well, so a file that appears later is not noticed during the
    // shelf's life.
    if (found == shelf.sprites.end())
        found = shelf.sprites.emplace(path, shelf.Open(path)).first;
    return found->second ? &*found->second : nullptr;
}

Texels Sprite::Load() const
{
    Texels texels;
    // Asks for four channels whatever the file has, since the loop below steps by four. The owner
    // frees the decoded block on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(FileOf(name).value_or("").c_str(), &texels.width, &texels.height, nullptr, Texels::Channels),
        stbi_image_free);
    if (!decoded) {
        Log::Error("the sprite {} cannot be read", name);
        return {};
    }

    texels.rgba.assign(decoded.get(), decoded.get() + std::size_t(texels.width) * texels.height * Texels::Channels);
    for (std::size_t at = 0; at < texels.rgba.size(); at += Texels::Channels) {
        const int alpha = texels.rgba[at + 3];
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
        // would give 100. At alpha 255 the colour is unchanged.
        for (int channel = 0; channel < 3; ++channel)
            texels.rgba[at + channel] = std::uint8_t((texels.rgba[at + channel] * alpha + 127) / 255);
    }
    return texels;
}

} // namespace tide
