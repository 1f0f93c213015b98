#include "guide/chains/GuideChain.h"

#include "engine/scene/SceneObject.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "guide/chains/GuideChainMgr.h"

namespace tide {

void GuideNode::Start()
{
    Hand().SetActive(true);
    AwaitWindow();
}

void GuideNode::Over()
{
    Send::UnregisterAll(this);
    Hand().SetActive(false);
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
    return CurGuideNode && CurGuideNode->IsOver() && Next();
}

void GuideChain::LinkToMgr()
{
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
