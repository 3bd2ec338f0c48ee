#pragma once

#include "engine/scene/Asset.h"
#include "playtest/PlayOptions.h"

namespace velmora {
class CakeToolModel;
class SceneObject;
} // namespace velmora

namespace velmora::playtest {

class Driver;

/// Picks items in the in-game menu's item bar with the hand, as a player does: it taps the item's entry, scrolling
/// the bar when the entry lies outside it, and buys nothing. The step players own one each.
class ItemChooser {
public:
    explicit ItemChooser(PlayStyle style) : style(style) {}

    /// The item that the style plays for a line or step that prefers `preferred`: that one, or another free item of
    /// the bar for the wrong style; `preferred` again when the bar offers no other.
    AssetRef<Asset> ItemFor(const AssetRef<Asset>& preferred) const;
    /// Acts towards the item being the selected one, and tells whether it already is. Without a bar, or with an item
    /// that the bar does not offer, there is nothing to pick.
    bool Choose(Driver& driver, const AssetRef<Asset>& item);

private:
    /// Time for the bar to answer a tap before it is tapped again.
    static constexpr float tapPause = 0.6f;
    /// A drag along the bar, in pixels, to bring an entry into it.
    static constexpr float scrollStep = 150.f;
    static constexpr int scrollFrames = 10;

    static CakeToolModel* EntryOf(const AssetRef<Asset>& item);
    static SceneObject* ViewOf(const CakeToolModel& entry);
    static void Scroll(Driver& driver, const SceneObject& view);

    PlayStyle style;
    float pause = 0.f;
};

} // namespace velmora::playtest
