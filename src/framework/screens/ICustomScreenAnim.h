#pragma once

#include <functional>

namespace velmora {

struct PanelItem;

/// A panel component that animates its panel in and out by itself, and says when it is done.
class ICustomScreenAnim {
public:
    using Callback = std::function<void(PanelItem&)>;

    virtual ~ICustomScreenAnim() = default;
    virtual void EnterAnim(Callback enterCompleteCallBack, PanelItem& panelItem) = 0;
    virtual void ExitAnim(Callback exitCompleteCallBack, PanelItem& panelItem) = 0;
};

} // namespace velmora
