/*
 * Turns a wanted item into finger work on the item bar, one small action per call. Choose is
 * called again until it returns true: it finds the item's entry in the menu's list, then the scene
 * object bound to that entry, and either taps it or drags the bar to bring it in. The pause kept
 * between calls spaces these attempts out, and a finger that is still down holds them back.
 */
#include "playtest/ItemChooser.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/DataContext.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "playtest/Driver.h"
#include "screens/menu/GameMenuViewModel.h"

namespace velmora::playtest {
namespace {

GameMenuViewModel* Menu() {
    return GameMenuViewModel::instance.Get();
}

bool IsFree(const CakeToolModel& entry) {
    return !entry.IsDummyLockItem() && entry.ScrollItemState() == ItemState::Nomal;
}

Vec2 Centre(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    return WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
}

} // namespace

AssetRef<Asset> ItemChooser::ItemFor(const AssetRef<Asset>& preferred) const {
    GameMenuViewModel* menu = Menu();
    if (style != PlayStyle::Wrong || !menu)
        return preferred;
    for (const auto& entry : menu->CakeToolList().Items())
        if (IsFree(*entry) && entry->NestData() != preferred)
            return entry->NestData();
    return preferred;
}

CakeToolModel* ItemChooser::EntryOf(const AssetRef<Asset>& item) {
    GameMenuViewModel* menu = Menu();
    if (!menu || !item)
        return nullptr;
    for (const auto& entry : menu->CakeToolList().Items())
        if (entry->NestData() == item)
            return entry.get();
    return nullptr;
}

SceneObject* ItemChooser::ViewOf(const CakeToolModel& entry) {
    SceneObject* view = nullptr;
    World::Stage().Walk(
        [&](SceneObject& object) {
            const auto* context = object.Get<DataContext>();
            // The walk is not cut short after a match, so the test on view keeps the first object
            // found. An entry without an active object gives null, and Choose tries again later.
            if (!view && context && context->Item() == static_cast<const Bindable*>(&entry))
                view = &object;
        },
        Inactive::Skip);
    return view;
}

bool ItemChooser::Choose(Driver& driver, const AssetRef<Asset>& item) {
    GameMenuViewModel* menu = Menu();
    CakeToolModel* entry = EntryOf(item);
    if (!menu || !entry || !menu->ShowCakeTool() || menu->LastCakeTool() == entry)
        return true;
    // The countdown sits left of the ||, so it goes on while the finger is down. It starts at 0,
    // so the first call that gets here with the finger up acts at once; after that 0.6 s must
    // pass.
    if ((pause -= Time::Delta()) > 0.f || driver.GetHand().IsDown())
        return false;
    pause = tapPause;
    SceneObject* view = ViewOf(*entry);
    if (!view)
        return false;
    if (const std::optional<Vec2> point = Driver::PressPoint(*view))
        driver.Tap(*point);
    else
        Scroll(driver, *view);
    return false;
}

// Drags the bar's content from its middle away from the entry, so that the entry comes in.
void ItemChooser::Scroll(Driver& driver, const SceneObject& view) {
    const ScrollRect* bar = view.GetInParents<ScrollRect>();
    const auto* barRect = bar ? bar->Object().Get<RectTransform>() : nullptr;
    const auto* entryRect = view.Get<RectTransform>();
    if (!barRect || !entryRect)
        return;
    const Vec2 from = Centre(*barRect);
    const Vec2 toward = Centre(*entryRect) - from;
    // The finger moves opposite to the entry's direction: an entry straight to the right gives
    // (-150, 0). Normalizing a zero vector would give NaN, so coinciding centres give no movement.
    const Vec2 step = glm::length(toward) > 0.f ? -glm::normalize(toward) * scrollStep : Vec2(0.f);
    Hand& hand = driver.GetHand();
    hand.Down(from);
    for (int frame = 1; frame <= scrollFrames; ++frame) {
        driver.Step();
        hand.MoveTo(from + step * (static_cast<float>(frame) / scrollFrames));
    }
    driver.Step();
    hand.Up();
    driver.Step();
}

} // namespace velmora::playtest
