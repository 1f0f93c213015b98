// The guide's close-ups of the first floor: a worker makes a brick, it rides the line, and a forklift sells it. Each is
// skipped when there is nothing to see.
#pragma once

#include "guide/steps/GuideStep.h"

#include <memory>
#include <utility>

namespace tide {

struct ProductInfo;

/// Notices a count going up, also after it has fallen: a line empties and a full truck drives off.
class RiseWatch {
public:
    explicit RiseWatch(int count = 0) : last(count) {}
    bool Rose(int count) { return count > std::exchange(last, count); }

private:
    int last;
};

class GuideWorker final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    RiseWatch productsOnLine;
};

class GuideProduct final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<ProductInfo> product; ///< the record, since its view is lent to the next product
};

class GuidePackCar final : public GuideStep {
public:
    void Start() override;
    void Update() override;

private:
    RiseWatch sold;
};

} // namespace tide
