// What each one-off guide waits for, and where it leads.
#pragma once

#include "guide/chains/GuideChain.h"

namespace tide {

/// From the first chest: the managers button, a position, a card.
class GuideHireManagerChain final : public GuideChain {
public:
    GuideHireManagerChain();

private:
    void DOListen() override;
};

/// When the main screen's mission panel retires: the mission button.
class GuideOpenMission final : public GuideChain {
public:
    GuideOpenMission();

private:
    void DOListen() override;
};

/// When the first free manager chest appears: its button.
class GuideOpenFreeChest final : public GuideChain {
public:
    GuideOpenFreeChest();

private:
    void DOListen() override;
};

} // namespace tide
