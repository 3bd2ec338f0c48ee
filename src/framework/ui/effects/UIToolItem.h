#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class Button;
class UiImage;

/// One item of a tool bar: an icon, a selection marker, and a button that squeezes and calls back, usable while its
/// test allows. It lives on its element.
class UIToolItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(AssetRef<Texture> picture, std::function<void()> onSelectAction, std::function<bool()> canSelect);
    /// Hides the item, whatever the argument.
    void InitItem(bool disable);
    void SelectItem(bool select);
    bool IsSelect() const;

    Ref<UiImage> icon;
    Ref<SceneObject> isSelect;
    int index = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Button> button;
    std::function<bool()> canSelectAction;
};

} // namespace velmora
