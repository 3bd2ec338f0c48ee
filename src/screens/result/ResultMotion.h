#pragma once

#include "engine/scene/Tween.h"

namespace velmora {

class Button;
class Graphic;
class SceneObject;
class Text;

/// The small moves that the result panel and the reward popup share.
namespace ResultMotion {

/// Rocks a button to draw the eye: four quick swings a round, a pause, without end. It belongs to `target`, so that
/// `Tweens::Kill(target)` stops it.
Tween Wobble(SceneObject& target);
/// Sets the alpha at once, then fades it to `to`.
Tween Fade(Graphic& graphic, float from, float to, float seconds);
/// The text on a button's "Text" child, through its text adapter when it has one, or null.
Text* ButtonText(Button& button);
/// How much a tall screen enlarges what the result shows: (height ÷ width) ÷ (4 ÷ 3), eased by `tallEase` once above 1.
float TallScreenFactor(float tallEase);

} // namespace ResultMotion
} // namespace velmora
