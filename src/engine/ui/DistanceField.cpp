#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr std::uint8_t HalfCovered = 128;

/// How far each pixel is from the nearest covered one, or from the nearest bare one, up to a limit.
class Distances {
public:
    Distances(std::span<const std::uint8_t> coverage, int width, int limit, bool toCovered)
        : width(width), height(int(coverage.size()) / width), limit(limit), runs(coverage.size())
    {
        for (int start = 0; start < width * height; start += width) {
            int run = limit;
            for (int at = start; at < start + width; ++at) {
                run = (coverage[at] >= HalfCovered) == toCovered ? 0 : std::min(run + 1, limit);
                runs[at] = Square(run);
            }
            run = limit;
            for (int at = start + width - 1; at >= start; --at) {
                run = runs[at] == 0 ? 0 : std::min(run + 1, limit);
                runs[at] = std::min(runs[at], Square(run));
            }
        }
    }

    /// Squared, for a whole row at a time, which vectorises: the nearest pixel is the nearest of each row's nearest.
    std::vector<std::int16_t> SquaredInRow(int y) const
    {
        std::vector<std::int16_t> nearest(width, Square(limit));
        for (int row = std::max(y - limit, 0); row < std::min(y + limit, height); ++row) {
            const std::int16_t rise = Square(row - y), *run = &runs[row * width];
            for (int x = 0; x < width; ++x)
                nearest[x] = std::min(nearest[x], std::int16_t(run[x] + rise));
        }
        return nearest;
    }

private:
    static std::int16_t Square(int pixels) { return std::int16_t(pixels * pixels); }

    int width, height, limit;
    std::vector<std::int16_t> runs; // squared, and measured along the pixel's own row only
};

} // namespace

Texels MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int oversampling, float reach)
{
    constexpr int LongestLimit = 127; // twice its square fits 16 bits
    const int height = int(coverage.size()) / width;
    const int limit = std::min(int(reach * float(oversampling)) + 1, LongestLimit);
    const Distances toCovered(coverage, width, limit, true), toBare(coverage, width, limit, false);

    // In pixels from the edge, positive inside.
    const auto measureRow = [&](int y) {
        return [outside = toCovered.SquaredInRow(y), inside = toBare.SquaredInRow(y)](int x) {
            return inside[x] > 0 ? std::sqrt(float(inside[x])) - 0.5f : 0.5f - std::sqrt(float(outside[x]));
        };
    };

    Texels field{width / oversampling, height / oversampling, {}};
    field.rgba.reserve(std::size_t(field.width) * field.height * Texels::Channels);
    for (int y = oversampling / 2; y < height; y += oversampling) {
        const auto above = measureRow(y - 1), below = measureRow(y);
        for (int x = oversampling / 2; x < width; x += oversampling) {
            // A texel's centre is the corner between these four pixels.
            const float pixels = (above(x - 1) + above(x) + below(x - 1) + below(x)) / 4;
            const float value = std::clamp(0.5f + pixels / (2 * reach * float(oversampling)), 0.f, 1.f);
            field.rgba.insert(field.rgba.end(), Texels::Channels, std::uint8_t(std::lround(value * 255)));
        }
    }
    return field;
}

} // namespace tide
