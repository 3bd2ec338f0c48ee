#pragma once

namespace velmora {

/// A decorating state with a pour button, as the sprinkle state: the in-game menu's pour channel starts its pouring
/// on a press and stops it on the release. The menu finds the state among the game's states.
class IPourButtonState {
public:
    virtual ~IPourButtonState() = default;

    virtual void SprinkleClick() = 0;
    virtual void SprinkleClickUp() = 0;
};

/// A decorating state that the in-game menu's Cover-up button ends, as the stencil state peels its sheet.
class ICoverUpState {
public:
    virtual ~ICoverUpState() = default;

    virtual void CoverUp() = 0;
};

} // namespace velmora
