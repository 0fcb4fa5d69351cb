/*
 * Starts from the text's hash and folds in the other fields one by one, so that equal requests
 * reach the same entry in TextCache's index.
 */
#include "engine/text/TextRequest.h"

#include <functional>

namespace Tolvo::Engine {
namespace {

/// Folds one more value into a hash (the combination used by Boost).
template <class T>
void Combine(std::size_t& seed, const T& value) {
    constexpr std::size_t goldenRatio = 0x9e3779b97f4a7c15ULL;
    // The shifts make the order of folding count, so swapped wrapWidth and boxHeight values
    // usually hash apart. A value hashing to 0 still counts: seed 0 becomes goldenRatio.
    seed ^= std::hash<T>{}(value) + goldenRatio + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t TextRequestHash::operator()(const TextRequest& request) const {
    std::size_t seed = std::hash<std::string>{}(request.text);
    Combine(seed, request.richText);
    Combine(seed, request.fontSize);
    Combine(seed, request.pixelScale);
    Combine(seed, request.bold);
    for (int channel = 0; channel < 4; ++channel) {
        Combine(seed, request.colour[channel]);
    }
    Combine(seed, request.language);
    Combine(seed, request.rightToLeft);
    Combine(seed, request.wrapWidth);
    Combine(seed, static_cast<int>(request.alignment));
    Combine(seed, static_cast<int>(request.verticalAlignment));
    Combine(seed, request.boxHeight);
    Combine(seed, request.lineSpacing);
    // Whatever is folded in must match whenever operator== holds, or Find would miss kept entries.
    return seed;
}

}  // namespace Tolvo::Engine
