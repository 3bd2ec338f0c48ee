/*
 * Holds shared helpers for effects, haptics, touch input, tablet detection and cross-promotion
 * placement. Starting and stopping an effect work through tweens bound to its particle system: a
 * stop schedules the switch-off, and a start cancels it. For cross-promotion, a placeholder image
 * is turned into a position in fractions and a size measured on the screen, which then goes to the
 * view instance if there is one.
 */
#include "framework/helpers/GameUtil.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "framework/native/QVUtils.h"
#include "framework/sound/Voice.h"
#include "framework/text/SettingAsset.h"
#include "services/cross/CrossPromoView.h"

#include <cmath>

namespace velmora {
namespace {

/// How long a stopped effect keeps its particles in flight before its object goes off.
constexpr float particleFadeSeconds = 1.f;
constexpr float squareAspect = 1.f;
constexpr float tallestPadAspect = 0.75f;
constexpr float widestPadAspect = 1.3333334f;
constexpr float degreesToRadians = 3.1415927f / 180.f;

Vec2 ScreenOfMarker(SceneObject& image, std::string_view marker, Camera& cam) {
    SceneObject* corner = image.Find(marker);
    return corner ? Vec2(cam.WorldToScreenPoint(corner->Position())) : Vec2();
}

// A root canvas covers the screen, also before its first layout, when its rectangle is still missing or empty.
Vec2 CanvasSize(Canvas& canvas) {
    // Dividing by the scale factor turns pixels into canvas units, the unit of anchored positions:
    // 1080 pixels at a factor of 2 are 540 units.
    if (canvas.IsRoot())
        return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / canvas.ScaleFactor();
    const RectTransform* rect = canvas.Object().Get<RectTransform>();
    return rect ? rect->Size() : Vec2(0.f);
}

/// An empty extent places at its start edge rather than at no number at all.
float Fraction(float offset, float extent) {
    return extent > 0.f ? offset / extent : 0.f;
}

} // namespace

void GameUtil::SmoothPlayParticle(ParticleSystem& particle) {
    particle.Object().SetActive(true);
    particle.Clear();
    particle.Play();
    // A switch-off left over from SmoothStopParticle would otherwise hide the restarted effect
    // within the second.
    Tweens::Kill(particle);
}

void GameUtil::SmoothStopParticle(ParticleSystem& particle) {
    // An object that is already off has nothing to fade, so no switch-off is scheduled for it.
    if (!particle.Object().IsActiveSelf())
        return;
    // A repeated stop replaces the pending switch-off, so the wait counts from the latest call.
    Tweens::Kill(particle);
    particle.Stop();
    SceneObject& object = particle.Object();
    // The timer is bound to the particle system, which is how the Kill calls here and in
    // SmoothPlayParticle find it.
    Tweens::After(particle, particleFadeSeconds, [&object] { object.SetActive(false); });
}

void GameUtil::SetParticleColor(ParticleSystem& particle, Color color) {
    for (ParticleSystem* system : particle.Object().GetAllInChildren<ParticleSystem>())
        system->SetStartColor(color);
}

bool GameUtil::IsChinese() {
    const SettingAsset* settings = SettingReader::Asset();
    if (!settings)
        return false;
    const SystemLanguage language = settings->Language;
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

void GameUtil::TouchFeedBack(int type) {
    if (Voice::GetTouchFeedback())
        QVUtils::PlayUIImpactFeedback(type);
}

void GameUtil::ContinuousTouchFeedBack(int type, float time) {
    if (!Voice::GetTouchFeedback())
        return;
    // The tween serves as a timer only: its end does nothing, and the taps come from the update
    // callback. Unscaled time keeps it running while the game's time is slowed or stopped. The
    // type is captured by value because the callback outlives this call.
    Tweens::After(time, [] {}).InUnscaledTime().OnUpdate([type] { QVUtils::PlayUIImpactFeedback(type); });
}

void GameUtil::SetSceneTouchEnable(bool enable) {
    for (EventSystem* events : World::Stage().GetAllInChildren<EventSystem>())
        events->SetEnabled(enable);
}

bool GameUtil::IsPad() {
    // Either source is enough, so a tablet that the library does not report can still be
    // recognised by its screen.
    return QVUtils::IsIPad() || IsPad({Screen::Width(), Screen::Height()});
}

bool GameUtil::IsPad(Vec2i screenSize) {
    // Without a height there is no aspect to compute, and the division below would be by zero.
    if (screenSize.y == 0)
        return false;
    const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
    // The outer limits are included and the square is left out: 1536 by 2048 gives 0.75 and
    // passes, as does the same screen on its side, while 1080 by 1920 gives 0.5625 and does not.
    return (aspect >= tallestPadAspect && aspect < squareAspect) ||
           (aspect > squareAspect && aspect <= widestPadAspect);
}

void GameUtil::ShowCrossPromoView(float x, float y, float width, float height, float rotate) {
    CrossPromoView* view = CrossPromoView::_instance.Get();
    if (!view)
        return;
    // A view that is not ready is skipped with a log line. The request is not remembered, so the
    // caller has to ask again.
    if (!view->IsReady()) {
        Log::Info("Cross is not ready");
        return;
    }
    Log::Info("Cross will show");
    view->Show(x, y, width, height, rotate, false, "");
}

void GameUtil::ShowCrossPromoView(UiImage& image, Canvas& canvas, Camera& cam, CrossHorizontalType xtype,
                                  CrossVerticalType ytype) {
    const CrossPlacement place = PlaceCrossPromoView(image, canvas, cam, xtype, ytype);
    ShowCrossPromoView(place.x, place.y, place.width, place.height, place.rotate);
    Log::Info("ShowCrossPromoView canvas:{},{},{},{},{}", place.x, place.y, place.width, place.height, place.rotate);
}

void GameUtil::ShowCrossPromoView(UiImage& image, Camera& cam) {
    // The local position counts from the centre, so half the screen is added to count from the
    // lower left corner before dividing. On a screen 1080 wide, a local x of -270 gives (-270 +
    // 540) / 1080 = 0.25.
    const Vec3 local = image.Object().LocalPosition();
    const float halfWidth = static_cast<float>(Screen::Width() / 2);
    const float halfHeight = static_cast<float>(Screen::Height() / 2);
    const CrossPlacement place =
        Measure(image.Object(), cam, (local.x + halfWidth) / static_cast<float>(Screen::Width()),
                (local.y + halfHeight) / static_cast<float>(Screen::Height()));
    ShowCrossPromoView(place.x, place.y, place.width, place.height, place.rotate);
    Log::Info("ShowCrossPromoView:{},{},{},{},{}", place.x, place.y, place.width, place.height, place.rotate);
}

void GameUtil::HideCrossPromoView() {
    CrossPromoView* view = CrossPromoView::_instance.Get();
    if (!view)
        return;
    Log::Info("hide Cross");
    view->Hide(false);
}

// Both coordinates are measured from the canvas's left and bottom edges, whatever edge the image is anchored to.
GameUtil::CrossPlacement GameUtil::PlaceCrossPromoView(UiImage& image, Canvas& canvas, Camera& cam,
                                                       CrossHorizontalType xtype, CrossVerticalType ytype) {
    const Vec2 size = CanvasSize(canvas);
    const Vec2 anchored = image.Rect().AnchoredPosition();
    // The type names the edge that the anchored position counts from, and the factor places that
    // edge on the canvas. With Right, a width of 1000 and an anchored x of -100, the result is
    // (1000 - 100) / 1000 = 0.9.
    const float left = xtype == CrossHorizontalType::Left ? 0.f : xtype == CrossHorizontalType::Middle ? 0.5f : 1.f;
    // The vertical factor counts from the bottom, so Top maps to 1 although its enumerator is 0.
    const float bottom = ytype == CrossVerticalType::Bottom ? 0.f : ytype == CrossVerticalType::Middle ? 0.5f : 1.f;
    // The markers are where the camera that draws the canvas sees them; another camera would put them anywhere.
    Camera* viewer = canvas.ViewingCamera();
    return Measure(image.Object(), viewer ? *viewer : cam, Fraction(size.x * left + anchored.x, size.x),
                   Fraction(size.y * bottom + anchored.y, size.y));
}

// Builds the placement from the three corner markers as the camera projects them, so width and
// height are in screen pixels, while x and y arrive as fractions and are clamped to 0 to 1. The
// rotation is passed on with its sign reversed.
GameUtil::CrossPlacement GameUtil::Measure(SceneObject& image, Camera& cam, float x, float y) {
    const Vec2 a = ScreenOfMarker(image, "a", cam);
    const Vec2 b = ScreenOfMarker(image, "b", cam);
    const Vec2 c = ScreenOfMarker(image, "c", cam);
    const float theta = image.WorldEuler().z;
    CrossPlacement place{.x = std::clamp(x, 0.f, 1.f), .y = std::clamp(y, 0.f, 1.f), .rotate = -theta};
    // An unturned image needs its own branch, since the sine below would be zero. Here the edges
    // lie along the screen's axes and the differences are the sizes themselves.
    if (theta == 0.f) {
        place.width = b.x - a.x;
        place.height = std::abs(c.y - a.y);
    } else {
        const float t = theta * degreesToRadians;
        // For a turned image the sizes come from vertical differences alone. The top edge from a
        // to b rises by its length times the sine, so at 30 degrees an edge of 200 rises 100, and
        // 100 / 0.5 gives 200 again. The side from a to c works the same way with the cosine.
        place.width = std::abs((b.y - a.y) / std::sin(t));
        place.height = std::abs((a.y - c.y) / std::cos(t));
    }
    return place;
}

} // namespace velmora
