#pragma once
// The hairdresser's own kinds: which card was chosen.

namespace Tolvo::Minigames::Hairdresser {

/// The kind of a card, and its index among the manager's cards and the hair
/// area's tables.
enum class HairstylePattern { First = 0, Second = 1, Free = 2 };
constexpr int hairstylePatternCount = 3;

}  // namespace Tolvo::Minigames::Hairdresser
