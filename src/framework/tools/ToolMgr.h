// The game's toolbox: number and time texts, delayed calls, and short forms for animators and particles.
#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace tide {

class Animator;
class ParticleSystem;
class SceneObject;

/// It has no state: `ToolMgr::ACNum(...)` needs no instance.
class ToolMgr : public Singleton<ToolMgr> {
public:
    /// 1260 gives "1.3K" and 12000 "12K". Below 10^unitCount the number stands alone, with one decimal if `getFloat`.
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    static std::string GetUnit(int units);
    /// "mm:ss". A time of zero gives "--:--" unless `containZero`.
    static std::string GetTimeDesc(float seconds, bool containZero);
    /// The time left until the local midnight that brings a day not seen before, as "hh:mm:ss".
    static std::string GetNexDayIntervalDes();

    /// Calls back after that many seconds of game time; without a delay, in the next frame.
    static RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime = 0);

    /// Both ends are included.
    static int RangeWithMax(int min, int max);
    /// "#RRGGBB" or "#RRGGBBAA". Anything else is logged and gives white.
    static Colour HexToColor(std::string_view hex);
    /// The sum over `lv` levels of a value that starts at `baseValue` and grows by `perGroupAdd` every `groupNum`
    /// levels.
    static float GetValue(int baseValue, float perGroupAdd, int groupNum, int lv);
    /// The step from `a` is cut to a whole number.
    static int Lerp(int a, int b, float t);
    /// Turns a point about a centre by degrees: in the x-z plane if `yAxis`, else in the x-y plane.
    static Vec3 GetRotPos(Vec3 point, Vec3 centre, float angle, bool yAxis);

    /// Plays a state from a normalised time and returns its length in seconds. Unless `canRepeat`, a state that layer 0
    /// is playing is left alone. Does nothing for an animator that is missing or hidden.
    static float PlayAnimation(Animator* animator, std::string_view stateName, float timeOffset = 0, float fadeTime = 0,
                               int layer = 0, bool canRepeat = false);
    /// Whether the animator is live and its layer 0 plays that state.
    static bool isAnimationName(const Animator* animator, std::string_view stateName);
    /// Starts or stops a system and its children; live particles finish.
    static void ParUpdate(ParticleSystem& system, bool play);
    static void SetParticalRemainingLifetime(ParticleSystem& system, float seconds);

    /// A new copy of the template "Prefab/" + `path`. A missing template is an Error.
    static SceneObject& CreatPrefab(std::string_view path);
};

} // namespace tide
