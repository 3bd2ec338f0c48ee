/*
 * Keeps the "on" background and the knob's place in step with one boolean: taps and SetIson both
 * change it, then Switch redraws from it.
 */
#include "services/consent/SwitchButton.h"

#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"

namespace velmora {

void SwitchButton::Describe(Fields& fields) {
    fields("openbg", openbg);
    fields("closebg", closebg);
    fields("dot", dot);
    fields("Ison", Ison);
}

void SwitchButton::OnStart() {
    init = true;
    ReadKnob();
    Switch();
    if (dot)
        if (Button* knob = dot->Object().Get<Button>())
            knob->onClick.Add(this, &SwitchButton::Click);
    for (const Ref<Button>& background : {openbg, closebg})
        if (background)
            background->onClick.Add(this, &SwitchButton::Click);
}

void SwitchButton::ReadKnob() {
    if (dot)
        dotVec = Vec3(dot->AnchoredPosition(), 0.f);
}

void SwitchButton::Switch() {
    if (openbg)
        openbg->Object().SetActive(Ison);
    dotVec.x = Ison ? openPos : closePos;
    if (dot)
        dot->SetAnchoredPosition(Vec2(dotVec));
}

void SwitchButton::Click() {
    Ison = !Ison;
    // The listener runs before the redraw, so if it calls SetIson, its value is the one that ends
    // up drawn.
    if (OnChange)
        OnChange(Ison);
    Switch();
}

void SwitchButton::SetIson(bool _ison) {
    // This can run before OnStart. Switch writes both coordinates of the knob, so without reading
    // its laid-out y first, the knob would jump to y 0.
    if (!init) {
        init = true;
        ReadKnob();
    }
    Ison = _ison;
    Switch();
}

VELMORA_COMPONENT(SwitchButton);

} // namespace velmora
