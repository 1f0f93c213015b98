// The garbage pool, which trucks and lifts fill, and the material line by which its cubes reach the basket feeder.
#pragma once

#include "simulation/common/RecordStock.h"

#include <string>
#include <string_view>

namespace tide {

class FactoryInfo;
class P_CreaterInfo;

/// A cube on the material line.
struct WasterMaterial {
    float CurDis = 0;
    int ModelIndex = 0;
    int FactoryID = 0;
};

class WasterPoolInfo {
public:
    static constexpr std::string_view StoreSavePath = "{0}_WaterPoolHasStore";

    WasterPoolInfo(P_CreaterInfo& feeder, FactoryInfo& factory);

    void Update(float mul);

    float Store() const { return store; }
    void SetStore(float value);
    void AddStore(float add) { SetStore(store + add); }
    /// Seconds between two cubes.
    float CreatCD() const;

    FactoryInfo& factoryInfo;
    const float PathLength;
    std::vector<std::shared_ptr<WasterMaterial>> inTrans; ///< on the line, oldest first

private:
    void MoveCubes(float mul);
    void ReleaseCube();

    P_CreaterInfo& createrInfo;
    std::string saveKey;
    float store;
    float CreatTimer = 0;
    RecordStock<WasterMaterial> stock;
};

} // namespace tide
