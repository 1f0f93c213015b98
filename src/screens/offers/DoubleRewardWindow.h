// Banks five more minutes of double income with each offer taken, and pays diamonds for every fifth.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class Image;
class Label;

class DoubleRewardWindow final : public BaseWindowWrapper<DoubleRewardWindow> {
public:
    void OnUpdate() override;

    /// Ticks off the offers taken towards the next diamonds.
    void RefreshDiamond();
    /// Flies the bonus to the counter, where it is paid.
    void ShowDiamond(int diamonds);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Accept();
    void SuccessAD();
    void RefreshSlider();
    void TextRefresh();
    void RefreshADButton();

    Image* image = nullptr;
    Label* txtTime = nullptr;
    std::vector<SceneObject*> SeeAdTime;
    SceneObject* btnCollect = nullptr;
    SceneObject* btnNoChance = nullptr;
    Label* txtRemainTime = nullptr;
};

} // namespace tide
