/*
 * Owns the three chains and updates only those under way. A chain enters `ActiverGuideChains` by
 * itself, in `LinkToMgr`, and leaves when its `Update` returns true.
 */
#include "guide/chains/GuideChainMgr.h"

#include "guide/chains/GuideChains.h"

namespace tide {

void GuideChainMgr::init()
{
    AllGuideChain.push_back(std::make_unique<GuideHireManagerChain>());
    AllGuideChain.push_back(std::make_unique<GuideOpenMission>());
    AllGuideChain.push_back(std::make_unique<GuideOpenFreeChest>());
    for (const auto& chain : AllGuideChain)
        chain->Init();
}

void GuideChainMgr::Update()
{
    // By index: the end of one chain may start another.
    for (std::size_t i = 0; i < ActiverGuideChains.size();) {
        // The pointer is copied, as a chain added during `Update` may move the vector's storage.
        // After an erase, `i` already stands at the next chain.
        if (GuideChain* chain = ActiverGuideChains[i]; chain->Update())
            std::erase(ActiverGuideChains, chain);
        else
            ++i;
    }
}

} // namespace tide
