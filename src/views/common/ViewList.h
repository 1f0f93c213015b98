// The views of one kind of moving object, in the order in which they came.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/pools/Pool.h"

#include <algorithm>
#include <vector>

namespace tide {

/// The one pool of each class of view.
template <class View>
struct ViewPool : Singleton<ViewPool<View>>, Pool<View> {
};

/// A View has SetData, which binds it to its record, Update and ClearData.
template <class View>
class ViewList {
public:
    template <class... Args>
    View& Add(Args&&... args)
    {
        View& view = *views.emplace_back(ViewPool<View>::Instance().Get());
        view.SetData(std::forward<Args>(args)...);
        return view;
    }

    void Update()
    {
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i]->Update();
    }

    /// Clears the views for which `isDone` holds and gives them back to their pool. Returns how many there were.
    template <class Test>
    std::size_t RemoveIf(Test&& isDone)
    {
        return std::erase_if(views, [&](View* view) {
            if (!isDone(*view))
                return false;
            view->ClearData();
            ViewPool<View>::Instance().Recycle(view);
            return true;
        });
    }

    void Clear()
    {
        RemoveIf([](const View&) { return true; });
    }

    /// Null when there is none.
    template <class Test>
    View* FindIf(Test&& matches) const
    {
        const auto found = std::ranges::find_if(views, [&](const View* view) { return matches(*view); });
        return found != views.end() ? *found : nullptr;
    }
    View* First() const { return views.empty() ? nullptr : views.front(); }

    std::size_t size() const { return views.size(); }
    auto begin() const { return views.begin(); }
    auto end() const { return views.end(); }

private:
    std::vector<View*> views;
};

} // namespace tide
