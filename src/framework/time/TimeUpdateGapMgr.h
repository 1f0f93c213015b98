// A gate that opens for one frame in every second, so that countdown texts need not be rewritten each frame.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace tide {

class TimeUpdateGapMgr : public Singleton<TimeUpdateGapMgr> {
public:
    void Update()
    {
        if (timer > Gap)
            timer -= Gap;
        timer += Time::Delta();
    }

    bool UpdateAtThisFrame() const { return timer >= Gap; }

private:
    static constexpr float Gap = 1; // seconds

    float timer = Gap; // starts full: the first frame is open
};

} // namespace tide
