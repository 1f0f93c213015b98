// A button in the 3D scene that buys the next level of one kind: for cash, for free, or for a rewarded offer. Its
// template decides which of the three shows.
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace tide {

class Animator;
class Button;
class Label;
class LVInfo;

class BtnItem {
public:
    explicit BtnItem(SceneObject& object);
    BtnItem(const BtnItem&) = delete;

    /// Shows the button with the price of that level's next step.
    void Refresh(LVInfo& level);
    void Hide() { obj.SetActive(false); }

    SceneObject& obj;

private:
    /// A way to buy that shows the price, and stands still while the purse cannot meet it.
    struct PricedChoice {
        explicit PricedChoice(const SceneObject& group);
        void Ope(const std::string& price, bool open);

        Button& button;
        Label& txtCost;
        Animator& animator;
    };

    void SpenMoney() { Unlock(false); }
    void Free() { Unlock(true); }
    void SeeAD();
    void Unlock(bool isFree);

    PricedChoice money, btnAD;
    LVInfo* LogLvinfo = nullptr;
};

} // namespace tide
