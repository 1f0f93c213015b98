/*
 * Leads through a chain of nodes, once. `Init` listens for the trigger unless the save marks the
 * chain as done; `LinkToMgr` then enters it among the running chains and takes the first node. A
 * window message only marks a node as over, and the next `Update` acts on it through `Next`, which
 * saves the mark when no node is left.
 */
#include "guide/chains/GuideChain.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "guide/chains/GuideChainMgr.h"

namespace tide {

namespace {

bool CanBeSeen(const SceneObject& target)
{
    if (!target.IsShown())
        return false;
    // The middle decides, borders included: a button half outside the screen still counts as seen
    // while its middle is inside.
    const std::optional<Vec2> middle = Ui::ScreenPoint(target);
    return middle && *middle == glm::clamp(*middle, Vec2(0), Screen::Size());
}

} // namespace

void GuideNode::Start()
{
    ShowHand();
    AwaitWindow();
}

void GuideNode::Update()
{
    if (pointing) {
        const SceneObject* target = Target();
        Hand().SetActive(!target || CanBeSeen(*target));
    }
}

void GuideNode::Over()
{
    // `Next` destroys the node right after this, so no message may reach it any more.
    Send::UnregisterAll(this);
    pointing = false;
    Hand().SetActive(false);
}

void GuideNode::ShowHand()
{
    pointing = true;
    Update();
}

void GuideNode::AwaitWindow()
{
    Send::RegisterMsg(until, this, &GuideNode::OnWindow);
}

void GuideChain::Init()
{
    if (!LocalSave::GetBool(LogOverKey, false))
        DOListen();
}

bool GuideChain::Update()
{
    if (!CurGuideNode)
        return false;
    CurGuideNode->Update();
    // `Next` is called only for a node that is over, and gives true only when none follows.
    return CurGuideNode->IsOver() && Next();
}

void GuideChain::LinkToMgr()
{
    // A second trigger would otherwise list the chain twice and skip a node.
    Send::UnregisterAll(this);
    GuideChainMgr::Instance().ActiverGuideChains.push_back(this);
    Log::Info("{} starts", LogOverKey);
    Next();
}

bool GuideChain::Next()
{
    if (const auto ended = std::move(CurGuideNode))
        ended->Over();
    if (guideChain.empty()) {
        Log::Info("{} is over", LogOverKey);
        LocalSave::SetBool(LogOverKey, true);
        return true;
    }
    CurGuideNode = std::move(guideChain.front());
    guideChain.pop();
    CurGuideNode->Start();
    return false;
}

} // namespace tide
