// The anchors of the site: parking spots, the places of floors, workers, lifts and collectors, and the boats' lanes.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace tide {

using Anchors = std::vector<SceneObject*>;

/// By a forklift's `CarIndex`.
struct PackCarPos {
    Anchors CarPos;
    Anchors CarRangePos; ///< the painted bays, hidden until their forklift is bought
};

struct TranslatorPos {
    Anchors CarPos; ///< where the garbage trucks that are still for sale stand
};

struct AutoListPos {
    Anchors AutoLiftPos;
};

/// By floor index.
struct FloorPos {
    Anchors floorPos;
    Anchors RangePos; ///< where the marker of a floor that is for sale lies
};

struct JXBPos {
    Anchors jxbPos; ///< by a worker's `Index`, relative to the floor
};

/// The lanes of the dumping boats, by collector index.
struct CropMovePos {
    Anchors Group_End;
    Anchors Group_Start;
    Anchors Ship_end; ///< where the escorts turn back; null for a lane without one
};

struct FactoryPosData {
    CropMovePos cropMovePos;
};

/// The places of the sea collectors, which each factory's scene carries.
struct CollectPos {
    /// Takes the children of `parent`, and hides them.
    explicit CollectPos(const SceneObject& parent);

    Anchors collectPos;
};

class PosMgr : public Singleton<PosMgr> {
public:
    void Init();

    /// Made on first request. Throws for a factory that the line table lacks.
    const FactoryPosData& GetPosData(int FactoryID);

    // The same for every factory.
    PackCarPos packCarPos;
    TranslatorPos translatorPos;
    AutoListPos autoListPos;
    FloorPos floorPos;
    JXBPos jxbPos;

private:
    SceneObject& Load(std::string_view name);

    SceneObject* AllPosTr = nullptr;
    OrderedMap<int, FactoryPosData> Poses;
};

} // namespace tide
