// A one-off guide: once its trigger has come, a hand leads from window to window, and it never runs again.
#pragma once

#include "framework/bus/SendType.h"

#include <memory>
#include <queue>
#include <string_view>

namespace tide {

class SceneObject;

/// Shows a hand until a window opens or closes.
class GuideNode {
public:
    virtual ~GuideNode() = default;

    virtual void Start();
    bool IsOver() const { return isOver; }
    virtual void Over();

protected:
    /// `until` is `OpenWindow` or `CloseWindow`.
    GuideNode(SendType until, std::string_view window) : until(until), window(window) {}

    virtual SceneObject& Hand() const = 0;
    void AwaitWindow();

private:
    void OnWindow(std::string_view name) { isOver = isOver || name == window; }

    const SendType until;
    const std::string_view window;
    bool isOver = false;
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
