#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace velmora {

class RectTransform;
class ScreenManager;

/// Fits its rectangle to the part of the screen that no cut-out covers. Tall screens that report no cut-out are given
/// one of 100 pixels at each end. It lives on one rectangle of the scene's interface.
class SafeAreaUGUI : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    void Describe(Fields& fields) override;

    /// The long side is more than 1.8277777 times the short one.
    static bool IsIphoneXSeries();
    /// The area of the screen to keep content in, in pixels.
    static Box2 ComputeSafeArea();

    SimDevice Sim = SimDevice::None;
    std::array<Vec4, 2> NSA_iPhoneX{Vec4(0.f, 0.04187192f, 1.f, 0.9039409f),
                                    Vec4(0.054187194f, 0.056f, 0.89162564f, 0.944f)};
    std::array<Vec4, 2> NSA_iPhoneXsMax{Vec4(0.f, 0.03794643f, 1.f, 0.9129464f),
                                        Vec4(0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f)};
    Box2 LastSafeArea;
    bool ConformX = true;
    bool ConformY = true;

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
    void Apply(Box2 area);

    Ref<RectTransform> Panel;
};

/// Watches the safe rectangle's anchors and, every two seconds, the advert banner, and says when either changed. The
/// screen manager adds it beside the scene's `SafeAreaUGUI`.
class SafeAreaAssistHandler : public Component {
public:
    static constexpr float bannerCheckPeriod = 2.f;

    /// The anchors, with the lower edge raised above the banner while it shows.
    std::array<Vec2, 2> AreaWithBanner() const;
    Vec2 RtfAnchorMin() const { return AreaWithBanner()[0]; }
    Vec2 RtfAnchorMax() const { return AreaWithBanner()[1]; }
    void AddAction(std::function<void()> callBack) { RectChanged = std::move(callBack); }

    std::function<void()> RectChanged;
    bool testBanner = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<RectTransform> rtf;
    Vec2 rtfAnchorMin;
    Vec2 rtfAnchorMax{1.f};
    float timer = 0.f;
    bool lastBannerState = false;
};

/// A panel rectangle that keeps to the safe area that the screen manager hands out.
class SafeAreaAssist : public Component {
public:
    void SetAreaContent(Vec2 anchorMin, Vec2 anchorMax);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<RectTransform> rtf;
};

/// Finds the scene's handler below the manager, or adds one beside its `SafeAreaUGUI` and gives it `onChange`.
void HookUpSafeArea(ScreenManager& manager, Ref<SafeAreaAssistHandler>& handler, std::function<void()> onChange);

} // namespace velmora
