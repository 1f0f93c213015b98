// A one-off guide: once its trigger has come, a hand leads from window to window, and it never runs again.
#pragma once

#include "framework/bus/SendType.h"

#include <memory>
#include <queue>
#include <string_view>

namespace tide {

class SceneObject;

/// Shows a hand until a window opens or closes. The hand is seen only while what it points at is: it waits for a
/// button that has not appeared yet, or that stands outside the screen.
class GuideNode {
public:
    virtual ~GuideNode() = default;

    virtual void Start();
    /// Every frame of normal play.
    void Update();
    bool IsOver() const { return isOver; }
    virtual void Over();

protected:
    /// `until` is `OpenWindow` or `CloseWindow`.
    GuideNode(SendType until, std::string_view window) : until(until), window(window) {}

    virtual SceneObject& Hand() const = 0;
    /// What the hand points at. Null for a hand that lies in the window it leads through, and is seen with it.
    virtual const SceneObject* Target() const { return nullptr; }
    void ShowHand();
    void AwaitWindow();

private:
    void OnWindow(std::string_view name) { isOver = isOver || name == window; }

    const SendType until;
    const std::string_view window;
    bool isOver = false;
    bool pointing = false; ///< the hand is due, whether or not its target can be seen
};

class GuideChain {
public:
    virtual ~GuideChain() = default;

    /// Waits for the trigger, unless the chain has been seen to its end.
    void Init();
    /// True once the last node is over.
    bool Update();

protected:
    explicit GuideChain(std::string_view doneKey) : LogOverKey(doneKey) {}

    template <class... Nodes>
    void Enqueue()
    {
        (guideChain.push(std::make_unique<Nodes>()), ...);
    }

    /// Calls `LinkToMgr`, now or from a handler that belongs to this chain.
    virtual void DOListen() = 0;
    /// Starts the chain, which stops listening for its trigger.
    void LinkToMgr();

private:
    bool Next();

    const std::string_view LogOverKey;
    std::unique_ptr<GuideNode> CurGuideNode;
    std::queue<std::unique_ptr<GuideNode>> guideChain;
};

} // namespace tide
