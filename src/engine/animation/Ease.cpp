/*
 * Turns a share of elapsed time into a share of progress, and finds such a curve by the word that
 * templates use. Eased settles both ends itself and passes on only what lies strictly between, so
 * a formula need not be exact at 0 or 1. OutQuad, OutCubic and OutBack are their In curves run
 * backwards, as 1 - f(1 - t).
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <cmath>
#include <utility>

namespace tide {
namespace {

float Back(float t)
{
    constexpr float Overshoot = 1.70158f; // a tenth of the way
    // Negative up to about t = 0.63: at 0.5 it is 0.25 * -0.351, or -0.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three hops, each a quarter as high as the last: four arcs of one parabola.
float Bounce(float t)
{
    const float x = t * 2.75f;
    // Neighbouring arcs meet at 1: at x = 2 the second gives 0.25 + 0.75, and the third 0.0625 +
    // 0.9375.
    const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 1.f / 4);
    return x < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    // At t = 1 this would be about 1.0005, so the exact end relies on the check in Eased.
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;

    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(left);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::OutElastic:
        return Elastic(t);
    case Ease::Step:
        // The jump to 1 is made by the check for t >= 1 above.
        return 0;
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, Ease> Names[] = {
        {"linear", Ease::Linear},    {"in", Ease::InQuad},          {"out", Ease::OutQuad},
        {"inOut", Ease::InOutQuad},  {"inCubic", Ease::InCubic},    {"outCubic", Ease::OutCubic},
        {"smooth", Ease::InOutSine}, {"inBack", Ease::InBack},      {"outBack", Ease::OutBack},
        {"bounce", Ease::OutBounce}, {"elastic", Ease::OutElastic}, {"step", Ease::Step},
    };
    for (const auto& [word, ease] : Names)
        if (word == name)
            return ease;
    return std::nullopt;
}

} // namespace tide
