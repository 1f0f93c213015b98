// The framework's components, as templates name them.
#pragma once

namespace tide {

/// Call it before the first template that uses one is loaded.
void RegisterFrameworkComponents();

} // namespace tide
