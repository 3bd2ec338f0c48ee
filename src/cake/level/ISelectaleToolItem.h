#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace velmora {

/// What every item of the item bar offers: creams, decorations, sprinkles, paints and stencils.
class ISelectaleToolItem {
public:
    virtual ~ISelectaleToolItem() = default;

    /// The picture on the item's button.
    virtual AssetRef<Texture> ButtonIcon() const = 0;

    /// Null unless the asset is an item.
    static ISelectaleToolItem* Of(const AssetRef<Asset>& asset) {
        return dynamic_cast<ISelectaleToolItem*>(asset.Get());
    }
};

/// A step's items, each an asset that is an `ISelectaleToolItem`.
using SelectableItems = std::vector<AssetRef<Asset>>;

} // namespace velmora
