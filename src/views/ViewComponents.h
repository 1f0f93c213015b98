// The components that the templates of the 3D scene may carry.
#pragma once

namespace tide {

void RegisterViewComponents();

} // namespace tide
