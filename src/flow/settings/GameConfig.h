#pragma once

namespace velmora {

/// The game's feature switches, read wherever a feature may be turned off. Each run starts from these defaults; a few
/// are changed at run time (the build system by remote configuration, auto shape by the in-game menu), none is saved.
struct GameConfig {
    /// A covered line may be covered again with another item.
    static inline bool enableRepaint = false;
    static inline bool enablePaintFill = true;
    /// The result screen shows off the decoration; otherwise it is put on the cake as soon as the cake is built.
    static inline bool enableDecorate = true;
    static inline bool enableVIPLevel = true;
    /// The paint step ends by itself once enough is covered.
    static inline bool enableAutoNextInPaint = true;
    /// Leaving any step but a level's last shows an interstitial advert.
    static inline bool enableStepChartBoost = true;
    /// An item the player cannot pay for may be unlocked by a rewarded advert.
    static inline bool enableCoinNotEnoughUseAdUnlock = true;
    static inline bool useSelectableUseReferenceAsset = true;
    /// Steps offer extra items from the pools.
    static inline bool enableAdditionSelect = true;
    /// The knife never cuts inside the target outline, and Next in the shape step cuts the rest by itself.
    static inline bool enableAutoShape = true;
    /// An advert unlock succeeds at once, without an advert.
    static inline bool enableFreeToGetAdSelectItem = false;
    /// The room has its build mode.
    static inline bool enableBuildSystem = true;
};

} // namespace velmora
