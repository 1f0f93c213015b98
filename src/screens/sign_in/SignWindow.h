// The week of daily rewards. It signs the day that is due, and closes by itself a moment later.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

#include <deque>

namespace tide {

class Image;
class Label;
struct SignInfo;

class SignItemView final : public Panel {
public:
    explicit SignItemView(SceneObject& cell);

    /// Null hides the cell.
    void SetData(const SignInfo* day);
    /// Only for show: signing has paid the reward.
    void FlyReward() const;

private:
    const SignInfo* signInfo = nullptr;
    Image& imgBG;
    SceneObject& imgGet;
    SceneObject& imgMask;
    SceneObject& dueGlow;
    Label& txtDay;
    Label& txtReward;
};

class SignWindow final : public BaseWindowWrapper<SignWindow> {
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override { Listen(SendType::SignDayChange, &SignWindow::Refresh); }

    void Refresh();
    void Sign(bool isAD);
    Routine CloseSoon();

    std::deque<SignItemView> signProxyList;
};

} // namespace tide
