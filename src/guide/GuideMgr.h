// The first-play guide: eleven steps that follow the garbage from the sea to the first sale. It runs once.
#pragma once

#include "engine/core/Singleton.h"
#include "guide/steps/GuideStep.h"

#include <memory>
#include <queue>

namespace tide {

class GuideMgr : public Singleton<GuideMgr> {
public:
    /// Decides whether the guide runs. It counts as seen from here on, so a player who leaves halfway is given what
    /// it would have given at the next start.
    void init();
    void GuideStart();
    void Update();
    /// Ends the running step and starts the next, with a cleared window and the world deaf to taps.
    void NextStep();

    bool inGuide = false;
    /// Shared, since a step ends from inside its own calls.
    std::shared_ptr<GuideStep> CurStep;

private:
    template <class... Steps>
    void Enqueue();
    void GuideEnd();

    std::queue<std::shared_ptr<GuideStep>> steps; ///< those still to run
};

} // namespace tide
