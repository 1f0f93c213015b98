// The dumping boats: rafts that bring a collector its next wave, trailing garbage, and sink away once they have.
#pragma once

#include "views/common/PooledModel.h"

#include <functional>
#include <list>

namespace tide {

class ParticleSystem;
struct CropMovePos;

/// The garbage behind one raft. It stretches while the raft sails, and draws together after the dump.
class ShipDragParticalCtr {
public:
    explicit ShipDragParticalCtr(SceneObject& effect);

    void UpdateWithTime();
    void StartFocus();
    bool IsForward() const { return isForward > 0; }

    SceneObject& effect;

private:
    std::vector<ParticleSystem*> particleSystems;
    float timer = 0;
    float isForward = 1;
};

class GarbagersCropView {
public:
    static constexpr float Time = 17.25f; ///< seconds of the way in

    /// Sends a raft to that collector unless one is on its way, and says whether it did.
    bool StartCollectCorpMove(int index, const CropMovePos& lanes, std::function<void()> arrived);
    void Update();
    void ClearView();

    /// The trail of the oldest run; null when no raft is out.
    const SceneObject* FirstTrail() const { return runs.empty() ? nullptr : &runs.front().trail.effect; }

private:
    struct Run {
        int index;
        PooledModel boat;
        ShipDragParticalCtr trail;
    };

    std::list<Run> runs;
};

} // namespace tide
