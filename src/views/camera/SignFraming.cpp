#include "views/camera/SignFraming.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "views/Hooks.h"
#include "views/buttons/FactoryUI.h"
#include "views/camera/CameraCTR.h"
#include "views/camera/ClearFraming.h"

#include <algorithm>
#include <vector>

namespace tide {
namespace {

constexpr float SignMargin = 0.01f; // of the screen's height, kept between a sign and a bar
constexpr float ZoomStep = 5;       // between the wider zooms tried

/// The boxes of the signs that show, with that of the kind given apart.
std::pair<std::optional<Box>, std::vector<Box>> SignBoxes(const FactoryUI& ui, std::optional<LVProfitType> framed)
{
    std::optional<Box> framedBox;
    std::vector<Box> others;
    for (const FactoryUI::Sign& sign : ui.Signs()) {
        const std::optional<Box> box = ShownScreenBox(*sign.object);
        if (box && sign.kind == framed && !framedBox)
            framedBox = box;
        else if (box)
            others.push_back(*box);
    }
    return {framedBox, std::move(others)};
}

} // namespace

std::vector<Box> BarsInView(std::vector<Box> bars, std::span<const Box> covered, const Box& screen)
{
    std::erase_if(bars, [&](const Box& bar) {
        return std::ranges::any_of(covered, [&](const Box& cover) { return !bar.Overlap(cover).IsEmpty(); });
    });
    const Vec2 middle = screen.Centre();
    for (Box& bar : bars) {
        const Vec2 centre = bar.Centre();
        for (int axis = 0; axis < 2; ++axis) {
            if (centre[axis] < middle[axis])
                bar.min[axis] = screen.min[axis];
            else if (centre[axis] > middle[axis])
                bar.max[axis] = screen.max[axis];
        }
    }
    return bars;
}

std::optional<ClearView> ClearRate(const FactoryUI& signs, Vec3 point, std::optional<LVProfitType> sign,
                                   std::optional<Vec2> wantedRate, std::span<const Box> covered, float widestZoom)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    // The camera slides over the ground, so all that it shows moves on the screen as the ground under the station does.
    const Vec2 station(camera->WorldToScreen({point.x, 0, point.z}));
    const Box screen{Vec2(0), Screen::Size()};
    const std::vector<Box> bars = BarsInView(ViewHooks::Instance().screenBars(), covered, screen);
    const auto [framed, others] = SignBoxes(signs, sign);
    const float margin = SignMargin * screen.max.y;
    const bool whole = covered.empty();

    // The scene as it stands at a zoom that shows `scale` times as much: all of it, the signs too, shrinks towards the
    // middle of the screen, where the camera looks. The bars stay as they are. The share found is given as the screen
    // stands now.
    const Vec2 middle = screen.Centre();
    const auto solve = [&](float scale, bool othersWhole, bool withOthers) -> std::optional<Vec2> {
        const auto zoomed = [&](const Box& box) {
            return Box{middle + (box.min - middle) / scale, middle + (box.max - middle) / scale};
        };
        const Vec2 at = middle + (station - middle) / scale;
        const Box stationBox = Box::Around(at, Vec2(0));
        const Box withSign =
            framed ? zoomed({glm::min(framed->min, station), glm::max(framed->max, station)}) : stationBox;
        std::vector<Box> rest;
        std::ranges::transform(others, std::back_inserter(rest), zoomed);
        std::vector<Box> everySign = rest;
        if (framed)
            everySign.push_back(zoomed(*framed));
        const Vec2 wanted = wantedRate ? *wantedRate * screen.max - at : Vec2(0);
        // Best the station with its sign in view; where its sign stands too far off for that, the station with every
        // sign so.
        const std::span<const Box> besideSign = withOthers ? std::span<const Box>(rest) : std::span<const Box>();
        const FramingProblem choices[] = {{screen, bars, withSign, besideSign, othersWhole, covered, margin},
                                          {screen, bars, stationBox, everySign, othersWhole, covered, margin}};
        for (const FramingProblem& problem : std::span(choices).first(withOthers ? 2 : 1)) {
            if (const std::optional<Vec2> found = ClearShift(problem, wanted))
                return (middle + (at + *found - middle) * scale) / screen.max;
        }
        return std::nullopt;
    };

    // Best every other sign clear and whole or off the screen. Where some sign can only be cut by an edge at the
    // present zoom, the same a little wider; or else the signs only clear of the bars; at the least the station with
    // its sign. Under a window the signs are hidden, and the window holds the camera only while it is open, so there
    // they need only be clear.
    const float zoom = camera->orthographic ? camera->size : 0;
    if (const std::optional<Vec2> rate = solve(1, whole, true))
        return ClearView{*rate, zoom};
    for (float step = zoom + ZoomStep; whole && zoom > 0 && step < widestZoom + ZoomStep; step += ZoomStep) {
        const float wider = std::min(step, widestZoom);
        if (const std::optional<Vec2> rate = solve(wider / zoom, true, true))
            return ClearView{*rate, wider};
    }
    for (const bool withOthers : {true, false}) {
        if (const std::optional<Vec2> rate = solve(1, false, withOthers))
            return ClearView{*rate, zoom};
    }
    return ClearView{wantedRate.value_or(station / screen.max), zoom};
}

bool FrameClearOfBars(const FactoryUI& signs, Vec3 anchor)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    const std::vector<Box> bars = ViewHooks::Instance().screenBars();
    const auto [framed, others] = SignBoxes(signs, std::nullopt);
    // Until the interface has been laid out once, its boxes have no size.
    if (bars.empty() || std::ranges::any_of(bars, &Box::IsEmpty) || std::ranges::any_of(others, &Box::IsEmpty))
        return false;
    const Box screen{Vec2(0), Screen::Size()};
    const std::vector<Box> reaching = BarsInView(bars, {}, screen);
    // Where the camera glides to, everything on the screen has moved as the ground under the anchor does.
    const Vec3 ground(anchor.x, 0, anchor.z);
    const Vec2 now(camera->WorldToScreen(ground));
    const Vec3 glide = CameraCTR::Instance().targetPos - camera->Object().Position();
    const Vec2 heading = Vec2(camera->WorldToScreen(ground - Vec3(glide.x, 0, glide.z))) - now;
    // Every sign clear of the bars and whole or off the screen; where some sign can only be cut by an edge, every sign
    // clear.
    FramingProblem problem{
        .screen = screen, .bars = reaching, .others = others, .othersWhole = true, .margin = SignMargin * screen.max.y};
    std::optional<Vec2> shift = ClearShift(problem, heading);
    if (!shift) {
        problem.othersWhole = false;
        shift = ClearShift(problem, heading);
    }
    if (shift && *shift != heading)
        CameraCTR::Instance().FocusMove(ground, (now + *shift) / screen.max);
    return true;
}

} // namespace tide
