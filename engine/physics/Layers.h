#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Tolvo::Engine {

/// A set of collider layers, one bit per layer (bit n is layer n), which
/// probes are limited to. It stands wherever a number of bits does, and names
/// the game's layers for code: LayerMask::GetMask("Road", "Water").
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : bits(bits) {}
    constexpr operator std::uint32_t() const { return bits; }
    LayerMask& operator|=(LayerMask other) {
        bits |= other.bits;
        return *this;
    }

    /// The layer's number, or -1 for a name the game does not have (which
    /// SetLayer and MaskOf refuse).
    static int NameToLayer(std::string_view name);
    /// The mask of the named layers; an unknown name is logged as an error and
    /// adds nothing.
    template <class... Names>
    static LayerMask GetMask(const Names&... names);

private:
    std::uint32_t bits = 0;
};

/// The game's named collider layers, so that scenes and code say "Road"
/// rather than a number, and probes can be limited to the layers they look
/// for.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = 0xFFFFFFFFu;

    /// The layer's number, or nothing for a name the game does not have.
    static std::optional<int> NameToLayer(std::string_view name);
    /// The layer's name, or an empty text for a number without one.
    static std::string_view LayerToName(int layer);
    /// The mask of the named layers; an unknown name is logged as an error and
    /// adds nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    /// The mask of one layer number; nothing for a number outside 0 to 31.
    static LayerMask MaskOf(int layer);
};

template <class... Names>
LayerMask LayerMask::GetMask(const Names&... names) {
    return Layers::Mask({std::string_view(names)...});
}

}  // namespace Tolvo::Engine
