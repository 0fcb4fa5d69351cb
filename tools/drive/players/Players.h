#pragma once
// Every scripted player of the driver, registered by name.

namespace Tolvo::Drive {

void RegisterPlayers();

}  // namespace Tolvo::Drive
