/*
 * Owns one state object per kind in logState and stacks plain pointers to them in inputStack. Init
 * must run first, since pushing or changing to an unregistered kind only logs an error.
 */
#include "framework/input/PlayerInputMgr.h"

#include "engine/core/Log.h"

namespace tide {

void PlayerInputMgr::Init()
{
    LogStates(PlayerInputEnum::BlockInput, std::make_unique<BlockInput>());
    LogStates(PlayerInputEnum::GameState, std::make_unique<GasmeState>());
    LogStates(PlayerInputEnum::GuideInput, std::make_unique<JustAutolv>());
    PushState(PlayerInputEnum::GameState);
}

void PlayerInputMgr::Update()
{
    if (!inputStack.empty())
        inputStack.back()->Update();
}

void PlayerInputMgr::LogStates(PlayerInputEnum kind, std::unique_ptr<PlayerInputState> state)
{
    // try_emplace keeps the first state of a kind. Replacing it would leave dangling any pointer
    // to it already on the stack.
    if (!logState.try_emplace(kind, std::move(state)).second)
        Log::Error("The input state {} is registered already", EnumName(kind));
}

void PlayerInputMgr::PushState(PlayerInputEnum kind)
{
    if (PlayerInputState* state = Registered(kind))
        inputStack.push_back(state);
}

void PlayerInputMgr::ChangeState(PlayerInputEnum kind)
{
    // Looked up before the pop, so an unknown kind leaves the current state in place.
    PlayerInputState* state = Registered(kind);
    if (!state)
        return;
    // On an empty stack there is nothing to replace, and the change acts as a push.
    if (!inputStack.empty())
        inputStack.pop_back();
    inputStack.push_back(state);
}

PlayerInputState* PlayerInputMgr::Registered(PlayerInputEnum kind) const
{
    if (const auto found = logState.find(kind); found != logState.end())
        return found->second.get();
    Log::Error("No input state is registered as {}", EnumName(kind));
    return nullptr;
}

} // namespace tide
