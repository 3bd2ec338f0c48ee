#pragma once

#include "authoring/editors/ControlPoint.h"

namespace velmora {

/// Lets the designer work the handles of a scene with the pointer: the nearest on screen is picked with the left
/// button and dragged across the view; the panel lists them, takes a typed position, and adds or deletes one. It
/// lives in the scenes that have handles.
class HandleTool : public Component, public IOverlayDrawer {
public:
    void Describe(Fields& fields) override;
    void OnDrawOverlay() override;

    /// A copy of the chosen handle just below it, next after it among its siblings; it becomes the chosen one.
    void Add();
    void Delete();
    ControlPoint* Selected() const { return selected.Get(); }
    void Select(ControlPoint* handle) { selected = handle; }

    /// How near on screen, in pixels, the pointer must come to pick a handle.
    static constexpr float pickRadius = 14.f;
    /// How large handles show, so that they can be seen and aimed at.
    static constexpr float shownRadius = 0.012f;
    static constexpr float chosenRadius = 0.03f;
    static constexpr float addedBelow = 0.05f;

protected:
    void OnUpdate() override;

private:
    static std::vector<ControlPoint*> Handles();
    static std::string NameOf(const ControlPoint& handle);
    void Pick();
    void Drag();

    Ref<ControlPoint> selected;
    bool dragging = false;
};

} // namespace velmora
