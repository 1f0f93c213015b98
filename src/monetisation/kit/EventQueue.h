// Holds events back until their service is ready, and then passes them on in the order in which they were raised.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tide {

template <class Event>
class EventQueue {
public:
    void Send(Event event)
    {
        if (deliver)
            deliver(event);
        else
            waiting.push_back(std::move(event));
    }

    /// The service is ready: it gets what has waited, and from now on each event at once.
    void Open(std::function<void(const Event&)> service)
    {
        deliver = std::move(service);
        for (const Event& event : std::exchange(waiting, {}))
            deliver(event);
    }

private:
    std::function<void(const Event&)> deliver;
    std::vector<Event> waiting;
};

} // namespace tide
