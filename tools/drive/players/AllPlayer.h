#pragma once

namespace Tolvo::Drive {

/// Plays one of everything in a single run from the logo on: the front screens into the town, then
/// every shop's player in turn on the same saves, then the town's own players with all that was made.
void RegisterAllPlayer();

}  // namespace Tolvo::Drive
