#pragma once
// A colour with straight (not premultiplied) alpha, each channel 0 to 1.

#include <glm/glm.hpp>

namespace Tolvo::Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Clear() { return {1, 1, 1, 0}; }
    /// From "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
    static bool Parse(const char* text, Color& out);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

}  // namespace Tolvo::Engine
