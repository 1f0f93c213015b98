/*
 * Binds the component names used in templates to their classes; a string changed here must change
 * in the templates too.
 */
#include "monetisation/Components.h"

#include "engine/templates/Templates.h"
#include "monetisation/ADBtnProxy.h"
#include "monetisation/kit/JqGraphicRaycaster.h"
#include "monetisation/kit/JqKestraneBehaviour.h"

namespace tide {

void RegisterMonetisationComponents()
{
    Templates::RegisterComponent<ADBtnProxy>("ADBtnProxy");
    Templates::RegisterComponent<JqGraphicRaycaster>("JqGraphicRaycaster");
    Templates::RegisterComponent<JqKestraneBehaviour>("JqKestraneBehaviour");
}

} // namespace tide
