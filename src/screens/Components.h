// The components of the screens that templates may name.
#pragma once

namespace tide {

void RegisterScreenComponents();

} // namespace tide
