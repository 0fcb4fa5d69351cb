/*
 * Makes the post office's package kinds and components known to the engine under string names,
 * through which scene data can refer to them.
 */
#include "minigames/postoffice/PostOfficeTypes.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/postoffice/PackageBase.h"
#include "minigames/postoffice/PackageSpawnspot.h"
#include "minigames/postoffice/PackageStagespot.h"
#include "minigames/postoffice/PostOfficeManager.h"
#include "minigames/postoffice/Zezi.h"

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

void RegisterPostOfficeTypes() {
    // Each string is a key of its own, apart from the C++ name: renaming an enumerator leaves data
    // readable, while changing a string breaks data that uses it.
    Enums::Register<PackageType>({{"Triangle", PackageType::Triangle},
                                  {"Square", PackageType::Square},
                                  {"Circle", PackageType::Circle}});
    Types::Register<PostOfficeManager>("PostOfficeManager");
    Types::Register<PackageBase>("PackageBase");
    Types::Register<PackageSpawnspot>("PackageSpawnspot");
    Types::Register<PackageStagespot>("PackageStagespot");
    Types::Register<Zezi>("Zezi");
}

}  // namespace Tolvo::Minigames::PostOffice
