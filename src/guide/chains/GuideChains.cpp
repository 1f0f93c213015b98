/*
 * Defines the nodes of the one-off guides and their triggers. A node names the message and window
 * that end it, the hand it shows and, if the hand lies outside that window's path, the button it
 * points at. The constructors queue the nodes in the order the player meets them. `DOListen` links
 * a chain at once where the game's state shows that its moment has come, and otherwise waits for a
 * message.
 */
#include "guide/chains/GuideChains.h"

#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerPositionWindow.h"
#include "cards/windows/ManagersWindow.h"
#include "framework/tools/ToolMgr.h"
#include "screens/chests/ChestMgr.h"
#include "screens/chests/ChestWindow.h"
#include "screens/main/BattleWindow.h"
#include "screens/missions/MissionMgr.h"
#include "screens/missions/MissionWindow.h"

namespace tide {
namespace {

BattleRightBottomProxy& RightButtons()
{
    return *BattleWindow::Instance().battleRightBottomProxy;
}

BtnMissionProxy& MissionButton()
{
    return BattleWindow::Instance().battleBottomProxy->btnMissionProxy;
}

// The hand on the managers button; over when `ManagerPositionWindow` opens, which holds the hand
// of the next node.
struct GuideHireManagerNode_1 final : GuideNode {
    GuideHireManagerNode_1() : GuideNode(SendType::OpenWindow, ManagerPositionWindow::Name()) {}
    SceneObject& Hand() const override { return RightButtons().ManagerGuideClickImg; }
    const SceneObject* Target() const override { return &RightButtons().btnManagers; }
};

// Names no target, so the hand stays switched on while the node runs and is seen along with its
// window.
struct GuideHireManagerNode_2 final : GuideNode {
    GuideHireManagerNode_2() : GuideNode(SendType::OpenWindow, ManagersWindow::Name()) {}
    SceneObject& Hand() const override { return *ManagerPositionWindow::Instance().tutorialTr; }
};

// Waits for the window to close, not to open: the chain is done once the player leaves it,
// whatever was done inside.
struct GuideHireManagerNode_3 final : GuideNode {
    GuideHireManagerNode_3() : GuideNode(SendType::CloseWindow, ManagersWindow::Name()) {}
    SceneObject& Hand() const override { return *ManagersWindow::Instance().tutorialTr; }
};

struct GuideOpenMissionNode final : GuideNode {
    GuideOpenMissionNode() : GuideNode(SendType::OpenWindow, MissionWindow::Name()) {}
    SceneObject& Hand() const override { return MissionButton().missionGuideTr; }
    // The hand is a child of what it points at, so the parent is tested. Testing the hand itself
    // would fail for good once it was switched off.
    const SceneObject* Target() const override { return Hand().Parent(); }

    void Start() override
    {
        // Comes first, because `GuideNode::Start` checks at once whether the button can be seen.
        MissionButton().RefreshVisible();
        GuideNode::Start();
    }

    void Over() override
    {
        // Runs when the mission window has opened, so this chain does not switch the chest system
        // on any earlier.
        ChestMgr::Instance().SetOpenSystem(true);
        GuideNode::Over();
    }
};

struct GuideOpenFreeChestNode final : GuideNode {
    GuideOpenFreeChestNode() : GuideNode(SendType::OpenWindow, ChestWindow::Name()) {}
    SceneObject& Hand() const override { return RightButtons().FreeChestClickImg; }
    const SceneObject* Target() const override { return &RightButtons().btnFreeChest; }

    void Start() override
    {
        constexpr float HandDelay = 1; // seconds: the button pops in first
        // Only the hand is delayed. The window is awaited from the start, so a player who opens
        // the chest within that second ends the node just the same.
        showHand = ToolMgr::DelayCallBack([this] { ShowHand(); }, HandDelay);
        AwaitWindow();
    }

    void Over() override
    {
        // A callback still pending would show the hand again, on a node that is about to be
        // destroyed.
        showHand.Stop();
        GuideNode::Over();
    }

    RoutineHandle showHand;
};

} // namespace

GuideHireManagerChain::GuideHireManagerChain() : GuideChain("GuideHireManagerChain")
{
    Enqueue<GuideHireManagerNode_1, GuideHireManagerNode_2, GuideHireManagerNode_3>();
}

void GuideHireManagerChain::DOListen()
{
    // With cards in hand the first chest is already behind the player, so there is no opening to
    // wait for.
    if (ManagerCardMgr::Instance().CurMgrCardCount() > 0)
        return LinkToMgr();
    Send::RegisterMsg(SendType::OpenWindow, this, [this](std::string_view window) {
        // The message comes for every window that opens; the others leave the chain waiting.
        if (window == ChestWindow::Name())
            LinkToMgr();
    });
}

GuideOpenMission::GuideOpenMission() : GuideChain("GuideOpenMission")
{
    Enqueue<GuideOpenMissionNode>();
}

void GuideOpenMission::DOListen()
{
    const MissionGroup* firstWorld = MissionMgr::Instance().GetGroup(1);
    // Starts at once if enough groups are complete. If they are not, or the group does not exist,
    // the message decides.
    if (firstWorld && firstWorld->CompleteGroupCount() >= MissionMgr::GuidedGroups)
        return LinkToMgr();
    Send::RegisterMsg(SendType::HideMissionGuide, this, [this] { LinkToMgr(); });
}

GuideOpenFreeChest::GuideOpenFreeChest() : GuideChain("GuideOpenFreeChest")
{
    Enqueue<GuideOpenFreeChestNode>();
}

void GuideOpenFreeChest::DOListen()
{
    // Only the message starts this chain; no state is looked at beforehand.
    Send::RegisterMsg(SendType::GetFreeManagerChest, this, [this] { LinkToMgr(); });
}

} // namespace tide
