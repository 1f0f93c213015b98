/*
 * Keeps one handler list per message type and delivers each send from a snapshot stacked on
 * underWay. Handlers may therefore register, unregister or send again while a send runs, without
 * upsetting the loop that called them.
 */
#include "framework/bus/Send.h"

#include "engine/core/Log.h"
#include "engine/services/WholeStep.h"

#include <algorithm>

namespace tide {

void Send::RegisterMsg(SendType type, const BroadcastCallBack& callback)
{
    auto& handlers = Instance().HandlersOf(type);
    if (std::ranges::find(handlers, callback) == handlers.end())
        handlers.push_back(callback);
}

void Send::UnregisterMsg(SendType type, const BroadcastCallBack& callback)
{
    // Removes it from the list alone; a snapshot already stacked still delivers to it.
    std::erase(Instance().HandlersOf(type), callback);
}

void Send::UnregisterAll(const void* owner)
{
    Send& bus = Instance();
    for (auto& handlers : bus.broadcastTable)
        std::erase_if(handlers, [&](const BroadcastCallBack& handler) { return handler.BelongsTo(owner); });
    // The entries are marked, not erased, because running sends hold indices into this stack.
    for (Delivery& delivery : bus.underWay)
        delivery.cancelled |= delivery.handler.BelongsTo(owner);
}

void Send::Broadcast(SendType type, MsgArgs args, Faults faults)
{
    // Restores the stack's height even when a handler throws, so an enclosing send finds its own
    // entries on top again.
    const struct PopOnExit {
        std::vector<Delivery>& stack;
        std::size_t size;
        ~PopOnExit() { stack.erase(stack.begin() + size, stack.end()); }
    } start{underWay, underWay.size()};

    for (const BroadcastCallBack& handler : HandlersOf(type))
        underWay.push_back({handler});
    // With three handlers, an outermost send uses entries 0 to 2. A nested send with two uses 3
    // and 4, and drops them before the outer loop moves on.
    for (std::size_t i = start.size; i < underWay.size(); ++i) {
        const Delivery delivery = underWay[i]; // a copy: a nested send may move the stack
        if (delivery.cancelled)
            continue;
        // Tested before WholeStep, so a logged send never puts an exception off, even inside a
        // step.
        if (faults == Faults::AreLogged) {
            Guarded([&] { delivery.handler(args); });
        } else if (WholeStep::UnderWay()) {
            try {
                delivery.handler(args);
            } catch (...) { // the step that sent it finishes its writes first
                WholeStep::PutOff(std::current_exception());
            }
        } else {
            delivery.handler(args);
        }
    }
}

} // namespace tide
