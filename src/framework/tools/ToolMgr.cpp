/*
 * Stateless helpers for texts, numbers, rotation, animators and particles. Scaling and suffixes
 * come from AcNumMgr, so both number styles change units at the same limits. The countdown to the
 * next day reads the latest date from TimeMgr, whose Init has to load it first.
 */
#include "framework/tools/ToolMgr.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/LocalAssetMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/tools/AcNumMgr.h"

#include <algorithm>

namespace tide {

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount)
{
    const auto [value, divisions] = AcNumMgr::Scale(num, unitCount);
    if (divisions == 0)
        return FormatNumber(value, getFloat ? "#0.0" : "#0");
    // From 100 up, a decimal appears only if the tenths digit is not 0. 123060 scales to 123.06
    // and shows "123K", where "#0.#" would round it up to 123.1.
    const bool showsDecimal = value < 100 || (value - std::trunc(value)) * 10 >= 1;
    return FormatNumber(value, showsDecimal ? "#0.#" : "#0") + GetUnit(divisions);
}

std::string ToolMgr::GetUnit(int units)
{
    return AcNumMgr::GetUnit(units);
}

std::string ToolMgr::GetTimeDesc(float seconds, bool containZero)
{
    if (seconds == 0 && !containZero)
        return "--:--";
    // Negative times show as "00:00". Minutes are not split into hours: 3725 seconds give "62:05".
    const int whole = std::max(ToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string ToolMgr::GetNexDayIntervalDes()
{
    // A day comes only after the latest date seen, which a clock set back leaves ahead of today.
    const DateTime now = WallClock::Now();
    // With the clock on the 3rd and the 5th already seen, the count runs to the start of the 6th.
    // That matches CheckDayInterval, which reports only a date later than the stored one.
    const DateTime latest = std::max(now.Date(), TimeMgr::Instance().LastDateTime().Date());
    return HoursMinutesSeconds(latest.AddDays(1).SecondsSince(now));
}

RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime)
{
    // An empty function is not scheduled, and the caller gets an empty handle.
    return callBack ? Routines::Delay(delayTime, std::move(callBack)) : RoutineHandle();
}

int ToolMgr::RangeWithMax(int min, int max)
{
    // The upper end passed to Range is exclusive, hence the 1, added in double because the largest
    // int would overflow.
    return Random::Range(min, ToInt(max + 1.0));
}

Colour ToolMgr::HexToColor(std::string_view hex)
{
    const auto colour = Colour::Parse(hex);
    if (!colour)
        Log::Error("Hex {} To Color Failed!", hex);
    return colour.value_or(Colour());
}

float ToolMgr::GetValue(int baseValue, float perGroupAdd, int groupNum, int lv)
{
    // Both the division and the remainder below are undefined for 0.
    if (groupNum == 0)
        Fail("A level sum needs groups of at least one level");
    const int fullGroups = lv / groupNum;
    const auto groups = static_cast<float>(fullGroups);
    const auto rest = static_cast<float>(lv % groupNum);
    // The full groups form an arithmetic series, and the rest is paid at the next group's value.
    // Base 10, growth 2, groups of 5 and 12 levels give 5 * (20 + 2) + 2 * 14 = 138.
    return groupNum * (baseValue * groups + perGroupAdd * groups * (groups - 1) / 2) +
           rest * (baseValue + groups * perGroupAdd);
}

int ToolMgr::Lerp(int a, int b, float t)
{
    // Gives the end value exactly, where a large difference in float could miss it. AnimText needs
    // this to finish its count.
    if (t >= 1)
        return b;
    // The difference is taken in 64 bits, as b - a can exceed an int. From 10 to 20 at 0.37 the
    // step 3.7 is cut to 3, giving 13.
    return static_cast<int>(a + ToInt64(static_cast<float>(std::int64_t{b} - a) * Clamp01(t)));
}

Vec3 ToolMgr::GetRotPos(Vec3 point, Vec3 centre, float angle, bool yAxis)
{
    const int second = yAxis ? 2 : 1; // the axis that spans the plane with x
    const Vec3 offset = point - centre;
    const float sine = std::sin(angle * DegToRad);
    const float cosine = std::cos(angle * DegToRad);
    // Starting from the centre means that the axis outside the plane takes the centre's
    // coordinate, not the point's.
    Vec3 turned = centre;
    turned.x += offset.x * cosine - offset[second] * sine;
    turned[second] += offset.x * sine + offset[second] * cosine;
    return turned;
}

float ToolMgr::PlayAnimation(Animator* animator, std::string_view stateName, float timeOffset, float fadeTime,
                             int layer, bool canRepeat)
{
    if (!animator || !animator->IsLive())
        return 0;
    // Without this, a caller that asks for the same state every frame would keep restarting it.
    if (!canRepeat && animator->IsPlaying(stateName))
        return animator->StateLength();
    if (fadeTime > 0)
        animator->CrossFade(stateName, fadeTime, layer, timeOffset);
    else
        animator->Play(stateName, layer, timeOffset);
    return animator->StateLength(layer);
}

bool ToolMgr::isAnimationName(const Animator* animator, std::string_view stateName)
{
    return animator && animator->IsLive() && animator->IsPlaying(stateName);
}

void ToolMgr::ParUpdate(ParticleSystem& system, bool play)
{
    // Acts only on a change, so repeated calls with the same value do not disturb the system.
    if (play != system.IsPlaying())
        play ? system.Play() : system.Stop();
}

void ToolMgr::SetParticalRemainingLifetime(ParticleSystem& system, float seconds)
{
    system.SetRemainingLifetime(seconds);
}

SceneObject& ToolMgr::CreatPrefab(std::string_view path)
{
    const SceneObject* original = LocalAssetMgr::Load_Prefab(path);
    if (!original)
        Fail("There is no template \"Prefab/{}\" to copy", path);
    return original->Copy();
}

} // namespace tide
