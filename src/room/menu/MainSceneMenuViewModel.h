#pragma once

#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/ViewModel.h"

#include <string>

namespace velmora {

class GuestManager;

/// The room menu's view model: it publishes the order bubble, the Start button and the VIP guest's choices, which the
/// guests at the counter switch. One per room scene, for as long as the scene.
class MainSceneMenuViewModel : public ViewModel {
public:
    static constexpr const char* BindName = "MainSceneMenuViewModel";

    void Describe(Fields& fields) override;
    std::string_view SourceName() const override { return BindName; }

    /// The live menu, else the scene's, else null with an error.
    static MainSceneMenuViewModel* Instance();

    bool ShowBubbleImage() const { return showBubbleImage; }
    /// A change fires the bubble's trigger afresh when it comes on.
    void SetShowBubbleImage(bool show);
    bool ShowStartButton() const { return showStartButton; }
    void SetShowStartButton(bool show);
    bool ShowVIP() const { return showVIP; }
    void SetShowVIP(bool show) { Set(showVIP, show, "ShowVIP"); }
    BindingTrigger& ShowBubbleImageTrigger() { return showBubbleImageTrigger; }

    Ref<GuestManager> guestViewModel;
    std::string vipCharacterKey;
    std::string normalCharacterKey;

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<MainSceneMenuViewModel> instance;

    BindingTrigger showBubbleImageTrigger;
    bool showBubbleImage = false;
    bool showStartButton = false;
    bool showVIP = false;
};

} // namespace velmora
