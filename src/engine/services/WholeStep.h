// A step of play that moves value in several writes, such as a price taken and then the goods given, with listeners
// running in between. While one is under way a crash leaves the save on disk as it is, so that the disk holds the step
// whole or not at all, and a listener that fails does not cut the step short: its error is put off until the step's
// writes are done.
#pragma once

#include <exception>

namespace tide {

/// Open one for the length of the step; steps may nest.
class WholeStep {
public:
    WholeStep() noexcept;
    /// The outermost step throws the first error put off during it, unless another error is already leaving it, in
    /// which case the one put off is logged.
    ~WholeStep() noexcept(false);
    WholeStep(const WholeStep&) = delete;
    WholeStep& operator=(const WholeStep&) = delete;

    /// Fit for a signal handler.
    static bool UnderWay() noexcept;
    /// Keeps the error of a listener, raised while a step is under way, for the outermost step to throw as it ends.
    /// Errors after the first are logged.
    static void PutOff(std::exception_ptr error);

private:
    int errorsLeaving; ///< uncaught exceptions as the step began
};

} // namespace tide
