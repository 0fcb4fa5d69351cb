#pragma once
// The house builder, played by fingers from the town and back.

namespace Tolvo::Drive {

void RegisterHouseBuilderPlayer();

}  // namespace Tolvo::Drive
