#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr std::uint8_t HalfCovered = 128;

/// For each pixel of one row, how far along the row the nearest pixel on the other side of the edge is.
void MeasureRow(std::span<const std::uint8_t> row, std::span<int> gaps, int limit)
{
    const auto crosses = [&](std::size_t x) { return (row[x] >= HalfCovered) != (row[x - 1] >= HalfCovered); };
    gaps[0] = limit;
    for (std::size_t x = 1; x < row.size(); ++x)
        gaps[x] = crosses(x) ? 1 : std::min(gaps[x - 1] + 1, limit);
    for (std::size_t x = row.size() - 1; x > 0; --x)
        gaps[x - 1] = crosses(x) ? 1 : std::min(gaps[x - 1], gaps[x] + 1);
}

} // namespace

Texels MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int oversampling, float reach)
{
    const int height = int(coverage.size()) / width;
    const int limit = int(reach * float(oversampling)) + 1;

    std::vector<int> gaps(coverage.size());
    for (int y = 0; y < height; ++y)
        MeasureRow(coverage.subspan(y * width, width), std::span(gaps).subspan(y * width, width), limit);

    // In pixels, positive inside. The nearest pixel across the edge is the nearest of each row's nearest.
    const auto distanceAt = [&](int x, int y) {
        const bool inside = coverage[y * width + x] >= HalfCovered;
        int nearest = limit * limit;
        for (int rise = 0; rise * rise < nearest; ++rise) {
            for (const int row : {y - rise, y + rise}) {
                if (row < 0 || row >= height)
                    continue;
                const int at = row * width + x;
                const int run = (coverage[at] >= HalfCovered) == inside ? gaps[at] : 0;
                nearest = std::min(nearest, run * run + rise * rise);
            }
        }
        const float distance = std::sqrt(float(nearest)) - 0.5f;
        return inside ? distance : -distance;
    };

    Texels field{width / oversampling, height / oversampling, {}};
    field.rgba.reserve(std::size_t(field.width) * field.height * Texels::Channels);
    for (int y = oversampling / 2; y < height; y += oversampling) {
        for (int x = oversampling / 2; x < width; x += oversampling) {
            // A texel's centre is the corner between these four pixels.
            const float pixels =
                (distanceAt(x - 1, y - 1) + distanceAt(x, y - 1) + distanceAt(x - 1, y) + distanceAt(x, y)) / 4;
            const float value = std::clamp(0.5f + pixels / (2 * reach * float(oversampling)), 0.f, 1.f);
            field.rgba.insert(field.rgba.end(), Texels::Channels, std::uint8_t(std::lround(value * 255)));
        }
    }
    return field;
}

} // namespace tide
