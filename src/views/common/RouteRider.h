// The view of something that only rides along a route: a basket, a cube, a piece of garbage.
#pragma once

#include "simulation/routes/MoveHelp.h"
#include "views/common/PooledModel.h"

#include <memory>

namespace tide {

template <class Record>
struct RouteRider {
    void SetData(std::shared_ptr<Record> record, PooledModel look, MoveHelp& line)
    {
        info = std::move(record);
        model = std::move(look);
        route = &line;
        Update();
    }

    void Update() { route->SetByDistance(*model, info->CurDis, false); }

    void ClearData()
    {
        model.Release();
        info.reset();
    }

    std::shared_ptr<Record> info; // shared, as the model drops it a moment before the view does
    PooledModel model;
    MoveHelp* route = nullptr;
};

} // namespace tide
