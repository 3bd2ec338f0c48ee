/*
 * Keeps at most one consent banner in line with the stored consent. Create tests the conditions
 * and then removes the banner, leaves it, or loads it from the prefab. The new component registers
 * itself as Inst when it starts, and the static methods reach the banner through that reference.
 * The static flags outlast the banner, so whichever path removes it must also clear isshow.
 */
#include "services/consent/TopGdprTips.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/native/QVUtils.h"
#include "services/consent/GDPRTemplate.h"
#include "services/consent/Gdpr.h"
#include "services/consent/GdprInit.h"

namespace velmora {

void TopGdprTips::Create() {
    const bool applies = GdprInit::GDPRChecked && Gdpr::IsEu() && !Gdpr::ChartBoostHasCD();
    // A banner taken down is no longer up, so that it can come again should the player refuse again later.
    if (!applies) {
        ButtonShow = false;
        if (Inst)
            Inst->Object().Destroy();
        isshow = false;
        return;
    }
    // With a banner already up, a repeated call only turns on the button flag and loads no second
    // prefab.
    if (isshow) {
        ButtonShow = true;
        return;
    }
    SceneObject* banner = QVUtils::InstantiatePrefab(resource, nullptr);
    if (!banner)
        return;
    TopGdprTips& tips = banner->Add<TopGdprTips>();
    if (SceneObject* bg = banner->Find("bg"))
        if (Button* button = bg->Get<Button>())
            button->onClick.Add(&tips, &TopGdprTips::Tapped);
}

void TopGdprTips::Tapped() {
    // The action runs from a copy because it may itself call RemoveOutGameLevelEnd, which would
    // otherwise destroy the function while it is executing.
    if (auto levelEnd = OutGameLevelEnd)
        levelEnd();
    Close();
    Gdpr::ChangeToThis(3);
}

void TopGdprTips::SetOutGameLevelEnd(std::function<void()> LevelEnd) {
    // The action is stored on the banner itself, so one registered while no banner is up is
    // dropped, not kept for the next.
    if (Inst)
        Inst->OutGameLevelEnd = std::move(LevelEnd);
}

void TopGdprTips::RemoveOutGameLevelEnd() {
    if (Inst)
        Inst->OutGameLevelEnd = nullptr;
}

void TopGdprTips::Close() {
    if (!Inst)
        return;
    Inst->OutGameLevelEnd = nullptr;
    Inst->Object().Destroy();
    isshow = false;
}

void TopGdprTips::OnStart() {
    isshow = true;
    Inst = this;
    if (SceneObject* label = Object().Find("bg/Text"))
        if (Text* text = label->Get<Text>())
            if (const GDPRTemplate* row = GDPRTemplate::Tem("@1023"))
                text->SetText(row->text);
    Object().KeepAcrossScenes();
    SceneObject* bg = Object().Find("bg");
    rect = bg ? bg->Get<RectTransform>() : nullptr;
    if (!rect)
        return;
    // The slide starts one banner height above the resting place: a height of 120 moves y from 120
    // to 0.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->Size().y});
    // A tap can destroy the banner before the slide ends, so each step tests its reference first.
    Tweens::Value(*rect, rect->AnchoredPosition(), Vec2(0.f), slideSeconds, [target = rect](Vec2 position) {
        if (target)
            target->SetAnchoredPosition(position);
    });
}

void TopGdprTips::OnDestroy() {
    if (Inst == this)
        Inst = nullptr;
}

VELMORA_COMPONENT(TopGdprTips);

} // namespace velmora
