// The two sides of the order dock, where forklifts pile products up until the crane takes a full batch.
#pragma once

namespace tide {

class OrderSideCtrl {
public:
    /// Sizes the batch for an order of `target` units.
    void SetMax(int target);

    /// The side (true for the left) to which a forklift should take `Store` units. The one that overflows a side still
    /// goes there; those after it go to the other.
    bool CallForSice(int Store);
    void AddStore(int Store, bool isleft) { Side(isleft) += Store; }
    /// The crane has taken that side's batch.
    void MakeSiceOver(bool isleft) { Side(isleft) = 0; }
    /// Counts every side that holds anything as full, so that the crane ships the remains of a finished order.
    void makeFull();
    void ReSet() { leftHasStoreNum = RightHasStoreNum = 0; }
    void GiveUp();

    bool LeftIsFull() const { return leftHasStoreNum >= thisSingleMaxNum; }
    bool RightIsFull() const { return RightHasStoreNum >= thisSingleMaxNum; }
    float leftProcess() const { return static_cast<float>(leftHasStoreNum) / static_cast<float>(thisSingleMaxNum); }
    float rightProcess() const { return static_cast<float>(RightHasStoreNum) / static_cast<float>(thisSingleMaxNum); }

    int thisSingleMaxNum = SmallestBatch; ///< units in one batch
    int leftHasStoreNum = 0;
    int RightHasStoreNum = 0;

private:
    static constexpr int SmallestBatch = 3;

    int& Side(bool isleft) { return isleft ? leftHasStoreNum : RightHasStoreNum; }

    int PredictNum = 0; // units promised to the side that forklifts are sent to now
    bool NowPullSideIsLeft = true;
};

} // namespace tide
