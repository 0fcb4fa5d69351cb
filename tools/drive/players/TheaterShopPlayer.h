#pragma once

namespace Tolvo::Drive {

/// Plays the theater from the town: in by its door (after as many whole shows
/// before as the seed asks, so that the seed chooses the show), a tap on
/// ReDorad, a wrong actor on a place on the way, every step of the show to
/// its end, and the town's screen playing that show once by itself; after a
/// restart ("TheaterAgain") the screen plays it only on a tap.
void RegisterTheaterShopPlayer();

}  // namespace Tolvo::Drive
