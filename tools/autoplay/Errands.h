// The side business of a scripted player. Each errand looks whether there is anything to do, and does it by taps.
#pragma once

#include "autoplay/Hands.h"

#include <map>

namespace tide::playtest {

class Errands {
public:
    explicit Errands(Hands& hands) : hands(hands) {}

    /// Taps vehicles for the missions that ask for it, and collects what is done.
    void DoMissions();
    /// The helicopter's cash, the speed-ups and double income.
    void TakeOffers();
    void SignIn();
    /// Accepts every order, collects it when it is met and gives it up when it is not.
    void TendOrder();
    /// Opens what is free, and spends diamonds on chests and on the time warps that a mission asks for.
    void OpenChests();
    void HireManagers();

    int missionGroupsDone = 0;
    int managersHired = 0;
    std::map<std::string, int> orders; ///< how many, by rarity and outcome: "Epic met"

private:
    /// Taps a control of the main screen, and then those that it leads to.
    void FromMainScreen(std::initializer_list<std::string_view> taps);

    Hands& hands;
};

} // namespace tide::playtest
