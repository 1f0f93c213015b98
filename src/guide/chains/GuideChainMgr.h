// The three one-off guides. In play they follow one another: the mission window switches the free manager chest on,
// that chest brings the first cards, and those want hiring.
#pragma once

#include "engine/core/Singleton.h"
#include "guide/chains/GuideChain.h"

#include <vector>

namespace tide {

class GuideChainMgr : public Singleton<GuideChainMgr> {
public:
    void init();
    /// Only in normal play.
    void Update();

    std::vector<GuideChain*> ActiverGuideChains; ///< those that are running, in the order in which they started

private:
    std::vector<std::unique_ptr<GuideChain>> AllGuideChain;
};

} // namespace tide
