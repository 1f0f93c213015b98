// One step of the first-play guide, and the short forms in which the steps are written.
#pragma once

#include "engine/core/Math.h"
#include "framework/Enums.h"

#include <functional>

namespace tide {

class FactoryInfo;
class FactoryView;
class FloorView;
class GuideWindow;

/// The hint panels, in the order of the window's template.
enum class GuideHint {
    Welcome,
    CollectorFull,
    NeedsTransport,
    Truck,
    Factory,
    Floor,
    Workers,
    Price,
    Orders,
    Farewell
};

class GuideStep {
public:
    virtual ~GuideStep() = default;

    virtual void Start() = 0;
    virtual void Update() {}
    virtual void End() {}

    /// Raises a level that is still at 0, free of charge, and says whether it did.
    static bool GiveFirstLevel(LVProfitType type);

protected:
    static FactoryInfo& Factory();
    static FactoryView& Scene();
    static FloorView& FirstFloor();
    static GuideWindow& Window();

    static void FocusOn(Vec3 point);
    static void Zoom(float size);
    static void LetTapsThrough();
    /// Shows the hint until the next tap, which then runs `onTap`, once.
    static void Say(GuideHint hint, std::function<void()> onTap);

    static void Finish();
    /// Leaves the player that long to see what has happened. `IsFinishing` holds meanwhile.
    void FinishAfter(float seconds);
    bool IsFinishing() const { return finishing; }

private:
    bool finishing = false;
};

} // namespace tide
