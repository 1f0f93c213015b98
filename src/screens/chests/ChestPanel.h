// The shop's page of chests: for each kind its contents, and a button that buys, claims or opens one.
#pragma once

#include "screens/shop/ShopGroupPanel.h"

namespace tide {

class ChestInfo;

class ChestView final : public GroupItemView {
public:
    ChestView(SceneObject& cell, ChestInfo& chest);

    void Refresh() override;

private:
    bool IsFree() const;
    void RefreshFreeChests();
    void OnBuy() override;
    void Receive();
    void Open();

    ChestInfo& chestInfo;
    SceneObject& btnOpen;
    Label& txtMul;
    Label& txtCash;
    SceneObject& timeLock;
    Label& txtLockTime;
};

class ChestPanel final : public ShopGroupPanel {
public:
    explicit ChestPanel(SceneObject& page);

    void RefreshFreeChest();
    /// Keeps the countdown to the next free chests running.
    void Update();

private:
    static constexpr float RefreshTime = 1; // seconds

    GroupItemView* freeChest = nullptr;
    float curTime = 0;
};

} // namespace tide
