#include "ArmyRegistration.h"

#include "WindowRegistry.h"

void ArmyRegistration::install()
{
}
