// The title picture that shows while the tables load. The next game state closes it.
#pragma once

#include "framework/windows/BaseWindowWrapper.h"

namespace tide {

class LoadingWindow final : public BaseWindowWrapper<LoadingWindow> {};

} // namespace tide
