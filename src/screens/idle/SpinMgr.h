// The prizes of the wheel and the sum of their weights. Nothing spins it.
#pragma once

#include "framework/tables/RewardRows.h"

#include <span>
#include <vector>

namespace tide {

class SpinMgr : public Singleton<SpinMgr> {
public:
    void Init()
    {
        for (const auto& [index, row] : RefSpin::Rows()) {
            rewards.push_back(&row);
            totalProbability += row.Probability;
        }
    }

    std::span<const RefSpin* const> Rewards() const { return rewards; }
    int TotalProbability() const { return totalProbability; }

private:
    std::vector<const RefSpin*> rewards;
    int totalProbability = 0;
};

} // namespace tide
