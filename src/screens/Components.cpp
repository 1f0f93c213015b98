/*
 * Registers TopPanel as a component that templates can use by name.
 */
#include "screens/Components.h"

#include "engine/templates/Templates.h"
#include "screens/main/TopPanel.h"

namespace tide {

void RegisterScreenComponents()
{
    Templates::RegisterComponent<TopPanel>("TopPanel");
}

} // namespace tide
