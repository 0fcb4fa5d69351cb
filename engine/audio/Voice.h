#pragma once
// A handle to one sound that was asked to play.

#include <cstdint>

namespace Tolvo::Engine {

/// A small handle to one playing sound: a slot and a generation, so that a
/// handle to a sound that has ended never reaches the sound that took its slot.
/// An empty handle (the default) stands for "nothing plays"; ask the sound
/// system whether a handle still plays with `SoundSystem::IsPlaying`.
struct Voice {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 only in the empty handle

    explicit operator bool() const { return generation != 0; }
    bool operator==(const Voice&) const = default;
};

}  // namespace Tolvo::Engine
