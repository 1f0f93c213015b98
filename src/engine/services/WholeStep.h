// A step of play that moves value in several writes, such as a price taken and then the goods given, with listeners
// running in between. While one is under way a crash leaves the save on disk as it is, so that the disk holds the step
// whole or not at all.
#pragma once

namespace tide {

/// Open one for the length of the step; steps may nest.
class WholeStep {
public:
    WholeStep() noexcept;
    ~WholeStep();
    WholeStep(const WholeStep&) = delete;
    WholeStep& operator=(const WholeStep&) = delete;

    /// Fit for a signal handler.
    static bool UnderWay() noexcept;
};

} // namespace tide
