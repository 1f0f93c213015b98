// What the player has been given but not yet received: cash or diamonds whose icons are still flying, the contents of
// a chest still being revealed. Each is in the save from the moment it is owed until the moment it is paid, so that a
// game killed or crashed in between pays it at the next start, once.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/save/OwedReward.h"

#include <map>
#include <string_view>

namespace tide {

class OwedRewards : public Singleton<OwedRewards> {
public:
    static constexpr std::string_view SaveKey = "OwedRewards";

    /// Reads what the save owes, to be paid by Init.
    OwedRewards();

    /// Pays what the last run left owing, cash into the purse of the world that earned it. Needs the purses, the
    /// cards and the missions. What is owed to a world or card that the game does not have is logged and dropped. A
    /// second call pays nothing.
    void Init();

    /// Saves the reward as owed and returns its number, for Pay. Cash is owed to the world on screen. An amount of 0
    /// or less owes nothing, and gives 0.
    int Owe(OwedKind kind, double amount, int card = 0);
    /// Pays it as it lands, cash into the purse of the world that earned it with the sound of coins, and takes it out
    /// of the save in the same step. A number paid already, or 0, pays nothing.
    void Pay(int number);

private:
    void Save() const;

    std::map<int, OwedReward> owed;
    int fromLastRun = 0; ///< the numbers up to this one were read from the save
    int lastNumber = 0;  ///< numbers are never given twice, so that a stale one pays nothing
};

} // namespace tide
