/*
 * Keeps the interface clear of screen cut-outs and of a banner at the bottom. SafeAreaUGUI turns
 * the safe area from pixels into anchors on its own RectTransform. SafeAreaAssistHandler watches
 * those anchors and the banner's visibility, calls RectChanged when either changes, and works out
 * the anchors with the banner's height added. SafeAreaAssist fetches its anchors from the screen
 * manager at start and puts them on its own object.
 */
#include "framework/screens/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/layout/RectTransform.h"
#include "framework/native/QVUtils.h"
#include "framework/screens/ScreenManager.h"

#include <charconv>

namespace velmora {
namespace {

constexpr float tallRatio = 1.8277777f;
constexpr float assumedCutOut = 100.f;
constexpr char autoBannerSize = '5';

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Sizes are in pixels, so a difference under half a pixel is only rounding.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.5f;
}

// No answer compares unequal to "Y", so it counts as no banner.
bool BannerShows() {
    return QVUtils::CallAction_Retstr(QVUtils::_ACTION_RETSTR_ADS_REALLY_VISIBLE, "") == "Y";
}

/// The banner's size in pixels, from the companion's "x,y"; nothing when it gives none.
Vec2 BannerSize() {
    const std::string answer =
        QVUtils::CallAction_Retstr(QVUtils::_ACTION_RETSTR_GET_ADS_REAL_SIZE, std::string(1, autoBannerSize))
            .value_or("");
    const size_t comma = answer.find(',');
    float x = 0.f;
    float y = 0.f;
    // Each half is parsed up to its own end, and a half that isn't a number leaves its zero in
    // place. "320,50" gives 320 and 50.
    if (comma != std::string::npos) {
        std::from_chars(answer.data(), answer.data() + comma, x);
        std::from_chars(answer.data() + comma + 1, answer.data() + answer.size(), y);
    }
    return {x, y};
}

} // namespace

void SafeAreaUGUI::Describe(Fields& fields) {
    fields("Sim", Sim);
    fields("ConformX", ConformX);
    fields("ConformY", ConformY);
}

// Judges by the screen's proportions alone, in either orientation: 2436 by 1125 is about 2.17 and
// passes, 1920 by 1080 is about 1.78 and doesn't. The check for a positive short side prevents a
// division by zero.
bool SafeAreaUGUI::IsIphoneXSeries() {
    const Vec2 size = ScreenSize();
    const float shortSide = std::min(size.x, size.y);
    return shortSide > 0.f && std::max(size.x, size.y) / shortSide > tallRatio;
}

// There is no editor here, so the simulated devices are never in force.
Box2 SafeAreaUGUI::ComputeSafeArea() {
    Box2 area = Screen::SafeArea();
    const Vec2 screen = ScreenSize();
    // A tall screen that reports its whole surface as safe gets an assumed margin at both ends of
    // its long side. On 1125 by 2436, y then runs from 100 to 2336. If the platform reports a
    // smaller area, that one is kept.
    if (IsIphoneXSeries() && Near(area.Size().x, screen.x) && Near(area.Size().y, screen.y)) {
        const int axis = screen.y < screen.x ? 0 : 1;
        area.min[axis] += assumedCutOut;
        area.max[axis] -= assumedCutOut;
    }
    return area;
}

void SafeAreaUGUI::OnCreate() {
    Panel = Object().Get<RectTransform>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Object().name);
        DestroyComponent();
        return;
    }
    Refresh();
}

void SafeAreaUGUI::Refresh() {
    const Box2 area = ComputeSafeArea();
    // An unchanged area is not applied again, which spares the layout and the log.
    if (Panel && area != LastSafeArea) {
        LastSafeArea = area;
        Apply(area);
    }
}

void SafeAreaUGUI::Apply(Box2 area) {
    const Vec2 screen = ScreenSize();
    // An axis that shouldn't conform gets the full extent of the screen, so its anchors become 0
    // and 1.
    if (!ConformX) {
        area.min.x = 0.f;
        area.max.x = screen.x;
    }
    if (!ConformY) {
        area.min.y = 0.f;
        area.max.y = screen.y;
    }
    if (screen.x <= 0.f || screen.y <= 0.f)
        return;
    const Vec2 anchorMin = area.min / screen;
    const Vec2 anchorMax = area.max / screen;
    Panel->SetAnchors(anchorMin, anchorMax);
    Log::Info(
        "------New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={} ,anchorMin=({}, {}),"
        "anchorMax=({}, {})",
        Object().name, area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y, anchorMin.x,
        anchorMin.y, anchorMax.x, anchorMax.y);
}

void SafeAreaAssistHandler::OnCreate() {
    rtf = Object().Get<RectTransform>();
    if (rtf) {
        rtfAnchorMin = rtf->AnchorMin();
        rtfAnchorMax = rtf->AnchorMax();
    }
    // Taken at the start, so that the first check reports only a real change.
    lastBannerState = BannerShows();
}

void SafeAreaAssistHandler::OnUpdate() {
    bool changed = false;
    timer += Time::Delta();
    // The banner query goes across the bridge, so it runs once per period, while the anchors are
    // compared on each update.
    if (timer > bannerCheckPeriod) {
        timer = 0.f;
        if (BannerShows() != lastBannerState) {
            lastBannerState = !lastBannerState;
            changed = true;
        }
    }
    if (rtf && (rtf->AnchorMin() != rtfAnchorMin || rtf->AnchorMax() != rtfAnchorMax)) {
        rtfAnchorMin = rtf->AnchorMin();
        rtfAnchorMax = rtf->AnchorMax();
        changed = true;
    }
    if (changed && RectChanged)
        RectChanged();
}

std::array<Vec2, 2> SafeAreaAssistHandler::AreaWithBanner() const {
    // The size is asked for only while the banner was last seen visible; otherwise it is zero and
    // the anchors come back unchanged.
    const Vec2 banner = lastBannerState ? BannerSize() : Vec2(0.f);
    const float screenHeight = static_cast<float>(Screen::Height());
    std::array<Vec2, 2> area{rtfAnchorMin, rtfAnchorMax};
    for (size_t edge = 0; edge < area.size(); ++edge) {
        Log::Info("----0");
        if (lastBannerState)
            Log::Info("----2({}, {})", banner.x, banner.y);
        else
            Log::Info("----1");
        Log::Info("----GetAdsRealSize ({}, {})", banner.x, banner.y);
        // Only the lower edge makes room for the banner at the bottom of the screen.
        if (edge == 0 && banner.y > 0.f && screenHeight > 0.f) {
            Log::Info("----5");
            // Converts pixels into a share of the screen height: a banner of 150 on a screen of
            // 2400 raises the lower anchor by 0.0625.
            area[edge].y += banner.y / screenHeight;
        }
        Log::Info("----GetAdsRealSize1 ({}, {})", area[edge].x, area[edge].y);
    }
    return area;
}

void SafeAreaAssist::OnCreate() {
    rtf = Object().Get<RectTransform>();
}

void SafeAreaAssist::OnStart() {
    if (ScreenManager* manager = ScreenManager::Instance()) {
        const auto area = manager->GetSafeArea(this);
        SetAreaContent(area[0], area[1]);
    }
}

void SafeAreaAssist::SetAreaContent(Vec2 anchorMin, Vec2 anchorMax) {
    if (rtf)
        rtf->SetAnchors(anchorMin, anchorMax);
}

void HookUpSafeArea(ScreenManager& manager, Ref<SafeAreaAssistHandler>& handler, std::function<void()> onChange) {
    handler = manager.Object().GetInChildren<SafeAreaAssistHandler>();
    if (handler)
        return;
    if (SafeAreaUGUI* safeArea = manager.Object().GetInChildren<SafeAreaUGUI>()) {
        // Added to the same object as SafeAreaUGUI, so that the handler watches the very anchors
        // which that component sets.
        SafeAreaAssistHandler& added = safeArea->Object().Add<SafeAreaAssistHandler>();
        added.RectChanged = std::move(onChange);
        handler = &added;
    }
}

VELMORA_COMPONENT(SafeAreaUGUI);
VELMORA_COMPONENT(SafeAreaAssistHandler);
VELMORA_COMPONENT(SafeAreaAssist);

} // namespace velmora
