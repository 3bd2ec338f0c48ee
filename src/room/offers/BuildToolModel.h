#pragma once

#include "engine/ui/binding/Bindable.h"
#include "engine/ui/binding/Command.h"
#include "room/offers/ItemState.h"

#include <memory>

namespace velmora {

struct BuildTemplate;
struct ScrollItemTemplate;

/// One furniture offer of the build panel: its furniture and item rows (none for an empty offer), how it can be had,
/// and its place in the panel. The panel's list owns it while it is offered.
class BuildToolModel final : public BindableObject {
public:
    BuildToolModel(const BuildTemplate* build, const ScrollItemTemplate* item, ItemState state);

    /// An offer without rows is shown as a locked placeholder.
    bool IsDummyLockItem() const { return !buildData; }
    /// The furniture key, or "null" for an empty offer.
    std::string Key() const;
    ItemState State() const { return state; }
    void ChangeSheetDataState(ItemState newState);

    const BuildTemplate* buildData;
    const ScrollItemTemplate* itemData;
    bool LevelEnough = false;
    bool IsAddition = false;
    int SortIndex = 0;
    std::unique_ptr<Command> selectCommand;

protected:
    void Publish(PropertyTable& properties) override;

private:
    ItemState state;
};

} // namespace velmora
