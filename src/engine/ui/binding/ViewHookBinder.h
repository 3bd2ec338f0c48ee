#pragma once

#include "engine/ui/binding/Binder.h"

namespace velmora {

/// Hands its element to a view model: writes itself to the source property at `path` as soon as that source is there,
/// from the moment the scene is built, so that a panel that is switched on and used in one call already has its view.
/// The receiver takes what it needs from the element.
class ViewHookBinder : public Binder {
public:
    void Describe(Fields& fields) override { fields("path", path); }
    /// Binds again, after the path has changed; an empty path hands nothing over.
    void Rebind();

    std::string path;

protected:
    void Publish(PropertyTable& properties) override;
    void OnBuilt() override { Rebind(); }
};

} // namespace velmora
