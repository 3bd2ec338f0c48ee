#pragma once

#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"

#include <memory>

namespace velmora {

class DataManager;
struct LevelTemplate;
class VIPLevelChooseView;

/// The VIP level popup's view model: whether a VIP level may be offered, and getting it for a rewarded advert or
/// declining it. Nothing in the game opens it; a caller that wants it does. It lives as long as its scene.
class VIPLevelChooseViewModel final : public ViewModel {
public:
    std::string_view SourceName() const override { return "VIPLevelChooseViewModel"; }

    /// Presents the VIP level offered during the turn of this normal level, unless there is none or it was served.
    bool PopVIPMenu(int levelID);
    void OpenVipLevelChoosePanel();
    void GetVIPLevelClick();
    void GetVIPLevelCallBack(bool reward);
    void NextClick();
    void ClosePanel();

    const LevelTemplate* Offered() const { return vipLevelTemplateData; }

    Ref<VIPLevelChooseView> vipLevelChooseView;

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnStart() override;
    void OnEnterVipLevel();
    void OnExitVipLevel();
    static std::string ServedKey(int level);

    DataManager* dataManager = nullptr;
    const LevelTemplate* vipLevelTemplateData = nullptr;
    std::unique_ptr<Command> NextButton;
    std::unique_ptr<Command> GetVIPLevelButton;
};

} // namespace velmora
