// Keeps every sprite and glyph drawn so far in one array texture, with mipmaps. A picture is loaded on first use.
#pragma once

#include "engine/ui/Box.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tide {

class Picture;
struct Texels;

class PictureAtlas {
public:
    static constexpr int PageSize = 2048; // texels; the most that every device offers
    static constexpr int MipLevels = 5;

    struct Slot {
        Box uv;        // the picture's top row is at uv.min.y
        int page = -1; // negative for a picture that could not be loaded
    };

    PictureAtlas();
    ~PictureAtlas();

    /// When the pages are full the atlas starts afresh with more, and the slots given out before are void.
    const Slot& Find(const Picture& picture);
    int PageCount() const { return int(pages.size()); }

    void Bind() const;

private:
    struct Page;

    void Allocate(int pageCount);
    Slot Add(Texels texels);

    unsigned texture = 0;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<std::size_t, Slot> slots; // by the picture's key
};

} // namespace tide
