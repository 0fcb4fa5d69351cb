#pragma once
// Registers the post office's components for its scene file.

namespace Tolvo::Minigames::PostOffice {

void RegisterPostOfficeTypes();

}  // namespace Tolvo::Minigames::PostOffice
