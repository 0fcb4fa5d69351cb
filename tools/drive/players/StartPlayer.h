#pragma once

namespace Tolvo::Drive {

/// From the logo through the loading screen into the menu, where Tolvo
/// idles and reacts to a tap.
void RegisterStartPlayer();

}  // namespace Tolvo::Drive
