/*
 * Packs pictures into the pages of an array texture, and remembers by key where each went. A
 * picture not yet known is loaded, shrunk if it is too big for a page, given a place by the page's
 * packer and uploaded with its own mipmaps. Packers, slots and texture describe the same contents,
 * so Allocate replaces all three together.
 */
#include "engine/render/PictureAtlas.h"

#include "engine/ui/Picture.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>

namespace tide {
namespace {

// Pictures are laid on a grid of the coarsest mipmap's texels, inside a border, so that none bleeds into another.
constexpr int CellSize = 1 << (PictureAtlas::MipLevels - 1);
// 8 texels, which halve to 4, 2, 1 and then half a texel at the coarsest level.
constexpr int Border = CellSize / 2;
constexpr int CellsAcross = PictureAtlas::PageSize / CellSize;
constexpr int PagesAtATime = 2;

// Coordinates outside the picture give its nearest edge. The picture must have at least one texel.
const std::uint8_t* NearestTexel(const Texels& texels, int x, int y)
{
    const int index = std::clamp(y, 0, texels.height - 1) * texels.width + std::clamp(x, 0, texels.width - 1);
    return &texels.rgba[std::size_t(index) * Texels::Channels];
}

Texels Blank(int width, int height)
{
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * Texels::Channels)};
}

// Odd sizes round up and the last row or column counts twice: a width of 5 gives 3, the third from
// column 4 alone. Adding 2 rounds the average to the nearest value.
Texels Halved(const Texels& texels)
{
    Texels half = Blank((texels.width + 1) / 2, (texels.height + 1) / 2);
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < texels.height; y += 2) {
        for (int x = 0; x < texels.width; x += 2) {
            const std::uint8_t *a = NearestTexel(texels, x, y), *b = NearestTexel(texels, x + 1, y),
                               *c = NearestTexel(texels, x, y + 1), *d = NearestTexel(texels, x + 1, y + 1);
            for (int i = 0; i < Texels::Channels; ++i)
                *out++ = std::uint8_t((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}

/// The picture with its edges repeated outwards, to fill that many cells.
Texels Bordered(const Texels& texels, int cellsAcross, int cellsDown)
{
    Texels bordered = Blank(cellsAcross * CellSize, cellsDown * CellSize);
    std::uint8_t* out = bordered.rgba.data();
    for (int y = 0; y < bordered.height; ++y)
        for (int x = 0; x < bordered.width; ++x)
            out = std::copy_n(NearestTexel(texels, x - Border, y - Border), Texels::Channels, out);
    return bordered;
}

// A picture 16 texels wide needs 32 with its borders, so 2 cells; one of 17 needs 3.
int CellsFor(int texels)
{
    return (texels + 2 * Border + CellSize - 1) / CellSize;
}

} // namespace

// The packer keeps pointers into `nodes`, so a page must not move once made; the atlas holds it by
// unique_ptr.
struct PictureAtlas::Page {
    Page() { stbrp_init_target(&packer, CellsAcross, CellsAcross, nodes.data(), CellsAcross); }

    stbrp_context packer{};
    std::array<stbrp_node, CellsAcross> nodes{};
};

PictureAtlas::PictureAtlas()
{
    Allocate(PagesAtATime);
}

PictureAtlas::~PictureAtlas()
{
    glDeleteTextures(1, &texture);
}

const PictureAtlas::Slot& PictureAtlas::Find(const Picture& picture)
{
    if (const auto found = slots.find(picture.key); found != slots.end())
        return found->second;
    // Add comes first because it may empty `slots`. A failed load is stored too, and so is not
    // tried again at each use.
    const Slot slot = Add(picture.Load());
    return slots[picture.key] = slot;
}

void PictureAtlas::Bind() const
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
}

void PictureAtlas::Allocate(int pageCount)
{
    slots.clear();
    pages.resize(pageCount);
    std::ranges::generate(pages, std::make_unique<Page>);

    // Storage made by glTexStorage3D cannot grow, so a new texture is needed. Deleting texture 0,
    // as on the first call, does nothing.
    glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    Bind();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, MipLevels, GL_RGBA8, PageSize, PageSize, pageCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

PictureAtlas::Slot PictureAtlas::Add(Texels texels)
{
    if (texels.rgba.empty())
        return {};
    // The longest side that fits is 2032 texels, 128 cells with its borders; 3000 is halved to
    // 1500.
    while (CellsFor(std::max(texels.width, texels.height)) > CellsAcross)
        texels = Halved(texels);

    stbrp_rect cells{};
    cells.w = CellsFor(texels.width);
    cells.h = CellsFor(texels.height);
    int page = 0;
    // Tries the pages in turn. If all refuse, two more are added and the search restarts on empty
    // pages, where the picture is sure to fit.
    while (!stbrp_pack_rects(&pages[page]->packer, &cells, 1)) {
        if (++page == PageCount()) {
            Allocate(page + PagesAtATime);
            page = 0;
        }
    }

    Bind();
    Texels level = Bordered(texels, cells.w, cells.h);
    // Cells begin at multiples of 16, so the shifts are exact: cell 3 starts at 48, then 24, 12, 6
    // and 3.
    for (int mip = 0; mip < MipLevels; ++mip, level = Halved(level))
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, mip, cells.x * CellSize >> mip, cells.y * CellSize >> mip, page,
                        level.width, level.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());

    // Leaves the border out: cell 3 gives a corner at 48 + 8 = 56 texels.
    const Vec2 corner = Vec2(cells.x, cells.y) * float(CellSize) + float(Border);
    return {{corner / float(PageSize), (corner + Vec2(texels.width, texels.height)) / float(PageSize)}, page};
}

} // namespace tide
