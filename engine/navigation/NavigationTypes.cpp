/*
 * Binds each component class to the string that scene files must write for it.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Tolvo::Engine {

void RegisterNavigationTypes() {
    Types::Register<NavMeshSurface>("NavMeshSurface");
    Types::Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Tolvo::Engine
