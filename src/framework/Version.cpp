/*
 * Turns the build's TIDEBRICK_VERSION macro into a constant with a linkable name.
 */
#include "framework/Version.h"

namespace tide {

const char* const AppVersion = TIDEBRICK_VERSION;

} // namespace tide
