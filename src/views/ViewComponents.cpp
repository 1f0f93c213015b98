/*
 * Registers the scene's component classes with Templates, each under the name by which a template
 * asks for it. The names equal the class names but are separate strings, so a renamed class can
 * keep its string and leave the templates as they are.
 */
#include "views/ViewComponents.h"

#include "engine/templates/Templates.h"
#include "views/camera/CameraCTR.h"
#include "views/common/RotateProxy.h"
#include "views/common/RunningGear.h"
#include "views/common/ScaleProxy.h"
#include "views/floors/ArmJoints.h"
#include "views/lifts/LiftGraberProxy.h"
#include "views/orders/LeftMachineAnimEvent.h"
#include "views/scene/BigRangeProxy.h"

namespace tide {

void RegisterViewComponents()
{
    Templates::RegisterComponent<ArmJoints>("ArmJoints");
    Templates::RegisterComponent<BigRangeProxy>("BigRangeProxy");
    Templates::RegisterComponent<CameraCTR>("CameraCTR");
    Templates::RegisterComponent<LeftMachineAnimEvent>("LeftMachineAnimEvent");
    Templates::RegisterComponent<LiftGraberProxy>("LiftGraberProxy");
    Templates::RegisterComponent<RotateProxy>("RotateProxy");
    Templates::RegisterComponent<RunningGear>("RunningGear");
    Templates::RegisterComponent<ScaleProxy>("ScaleProxy");
}

} // namespace tide
