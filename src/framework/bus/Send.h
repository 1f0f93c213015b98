// The message bus, by which the model tells views and windows what has changed without knowing them.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/SendType.h"

#include <array>
#include <vector>

namespace tide {

/// Handlers run at once, in order of registration. Registering or unregistering during a send changes only later
/// sends. An exception from a handler reaches the sender, and the handlers after it miss that send, unless the message
/// is sent with `SendMsgToEach`, or inside a `WholeStep`: there the handlers after it still run, and the exception
/// reaches the sender when the outermost step ends, so that a faulty listener cannot leave half of a step in memory.
class Send : public Singleton<Send> {
public:
    /// Does nothing if the handler is registered for this type already. See `BroadcastCallBack` for its forms.
    static void RegisterMsg(SendType type, const BroadcastCallBack& callback);
    template <class Owner, class Handler>
    static void RegisterMsg(SendType type, Owner* owner, Handler handler)
    {
        RegisterMsg(type, BroadcastCallBack(owner, handler));
    }

    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback);
    template <class Owner, class Handler>
    static void UnregisterMsg(SendType type, Owner* owner, Handler handler)
    {
        UnregisterMsg(type, BroadcastCallBack(owner, handler));
    }

    /// For an owner that is going away: none of its handlers runs again, not even in a send that is under way.
    static void UnregisterAll(const void* owner);

    template <class... Args>
    static void SendMsg(SendType type, const Args&... args)
    {
        const std::array<MsgValue, sizeof...(Args)> values{MsgValue(args)...};
        Instance().Broadcast(type, MsgArgs(values), Faults::EndTheSend);
    }

    /// For a message that every handler must hear, such as `SaveGame`: an exception from one is logged, and the
    /// handlers after it still run.
    template <class... Args>
    static void SendMsgToEach(SendType type, const Args&... args)
    {
        const std::array<MsgValue, sizeof...(Args)> values{MsgValue(args)...};
        Instance().Broadcast(type, MsgArgs(values), Faults::AreLogged);
    }

private:
    struct Delivery {
        BroadcastCallBack handler;
        bool cancelled = false;
    };
    enum class Faults { EndTheSend, AreLogged };

    void Broadcast(SendType type, MsgArgs args, Faults faults);
    std::vector<BroadcastCallBack>& HandlersOf(SendType type) { return broadcastTable.at(static_cast<int>(type)); }

    std::array<std::vector<BroadcastCallBack>, SendTypeCount> broadcastTable;
    std::vector<Delivery> underWay; ///< the handler lists of the sends in progress, stacked so that sends can nest
};

} // namespace tide
