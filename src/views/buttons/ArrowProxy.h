// The arrows over the four areas, which hop while the area has a level that the player can afford.
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace tide {

class Animator;
class FactoryInfo;

class ArrowProxy {
public:
    enum Group { Collect, Income, Machine, AutoLift, GroupCount };

    explicit ArrowProxy(SceneObject& arrows);

    /// The lifts' arrow shows only once there is a lift.
    void ArrowChange(const FactoryInfo& factory);
    void RefreshOnGoldChange(const FactoryInfo& factory);

    std::array<SceneObject*, GroupCount> Arrow_CanlvUp{};

private:
    void Operate(Group group, bool canUp);

    SceneObject& arrows;
    std::array<SceneObject*, GroupCount> Arrow_CanNolvUp{};
    std::array<Animator*, GroupCount> Animators{};
};

} // namespace tide
