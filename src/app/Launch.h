// The start-up object. It owns the order in which the game starts, and is the only place that ticks the managers.
#pragma once

#include "engine/scene/Routine.h"
#include "framework/scene/SingletonComponent.h"

namespace tide {

class Launch final : public SingletonComponent<Launch> {
public:
    void OnCreate() override;
    void OnStart() override;
    /// Runs while the tables load too, so every manager must bear being ticked before its `Init`.
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    static Routine InitClient();
    static void InitLogic();
    static void SaveData();
};

} // namespace tide
