/*
 * A plain four-float colour whose arithmetic works on each component, alpha included, and does not
 * clamp. The functions that return a colour fill it by position, so the order r, g, b, a of the
 * fields must stay as it is.
 */
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A colour as it is displayed, with straight alpha.
struct Color {
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    static constexpr Color FromVec4(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

    std::string ToHex() const;
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: `white * 0.5f` is half transparent as well as grey. `WithAlpha` changes
    // the alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    // Only declared here, because the type is still incomplete inside its own body; the
    // `constexpr` definitions follow the struct.
    static const Color white;
    static const Color black;
    static const Color clear;

    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;
};

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::clear{};

} // namespace velmora
