#pragma once

/// How much the device spends on looks. Level 0 is for weak phones: the screen is drawn without anti-aliasing, and
/// shaders that declare the keyword "LOW_QUALITY" may leave out their costlier touches when the game enables it.
namespace velmora::Quality {

inline constexpr int lowest = 0;
inline constexpr int highest = 1;

int Level();
/// Clamped to the known levels. A change reaches the screen with the next frame.
void SetLevel(int level);
/// Samples per pixel of the game's screen at the current level.
int ScreenAntiAliasing();

} // namespace velmora::Quality
