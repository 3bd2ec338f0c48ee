#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>

namespace velmora {

class Camera;
class Canvas;
class ParticleSystem;
class SceneObject;
class UiImage;

/// Helpers that many scenes share: particles that start and stop smoothly, haptic taps behind the player's switch,
/// the language and tablet questions, all touch input on or off, and placing the cross-promotion view over a
/// placeholder picture. Static only.
class GameUtil {
public:
    enum class CrossHorizontalType { Left = 0, Middle = 1, Right = 2 };
    enum class CrossVerticalType { Top = 0, Middle = 1, Bottom = 2 };

    /// Where the cross-promotion view goes, as `ShowCrossPromoView` takes it.
    struct CrossPlacement {
        float x = 0.f, y = 0.f, width = 0.f, height = 0.f, rotate = 0.f;
    };

    /// Switches the object on and plays from empty; cancels a stop under way.
    static void SmoothPlayParticle(ParticleSystem& particle);
    /// Stops emitting and lets what is in flight live on for a second of game time before the object goes off.
    static void SmoothStopParticle(ParticleSystem& particle);
    /// The start colour of every active system at and below the particle system's object.
    static void SetParticleColor(ParticleSystem& particle, Color color);

    /// Whether the build's language is one of the Chinese ones; false when the settings cannot be read.
    static bool IsChinese();
    /// One haptic tap, when the player's haptics switch is on.
    static void TouchFeedBack(int type);
    /// A tap on every frame for `time` seconds of real time, when the switch is on. Calls run side by side.
    static void ContinuousTouchFeedBack(int type, float time);
    /// Every running interface event system of the loaded scenes.
    static void SetSceneTouchEnable(bool enable);
    /// A tablet by the companion library's word, or by a screen of 3:4 to 4:3 that is not square.
    static bool IsPad();
    static bool IsPad(Vec2i screenSize);

    static void ShowCrossPromoView(float x, float y, float width, float height, float rotate);
    /// Over a placeholder image of a canvas whose children "a", "b" and "c" mark its top-left, top-right and
    /// bottom-left corners.
    static void ShowCrossPromoView(UiImage& image, Canvas& canvas, Camera& cam, CrossHorizontalType xtype,
                                   CrossVerticalType ytype);
    /// The same, placed by the image's local position from the screen's centre.
    static void ShowCrossPromoView(UiImage& image, Camera& cam);
    static void HideCrossPromoView();
    static CrossPlacement PlaceCrossPromoView(UiImage& image, Canvas& canvas, Camera& cam, CrossHorizontalType xtype,
                                              CrossVerticalType ytype);

private:
    static CrossPlacement Measure(SceneObject& image, Camera& cam, float x, float y);
};

} // namespace velmora
