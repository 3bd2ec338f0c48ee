#pragma once

#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"

#include <memory>
#include <string>

namespace velmora {

class DecorateView;
class DishRoot;
class ObjectTemplate;

/// The decoration-reward popup that a level's result may open first: watching a rewarded video puts the level's
/// decoration onto the finished cake, at a named mount point of the cake's model, with a small pop; Next declines.
/// Either way the popup closes, which lets the result go on. The decoration exists only on the cake of this scene.
/// One per cake scene, outside the panels, living as long as the scene; the result state reaches it through
/// `Instance`, the popup binds it as "DecorateViewModel".
class DecorateViewModel : public ViewModel {
public:
    static constexpr const char* BindName = "DecorateViewModel";
    static constexpr float popScale = 1.2f;
    static constexpr float popTime = 0.5f;

    /// The enabled model, or the first found in the scene; logs and answers null when there is none.
    static DecorateViewModel* Instance();

    std::string_view SourceName() const override { return BindName; }
    void Describe(Fields& fields) override;

    /// Prepares a popup for the decoration and its mount point, on the turntable of the level browser.
    void Init(AssetRef<ObjectTemplate> decoratePre, std::string rootName);
    void NextClick();
    void RewardClick();
    void RewardCallBack(bool reward);
    void DecorateToModel();

    Command* NextButton() const { return nextButton.get(); }
    Command* GetRewardButton() const { return getRewardButton.get(); }
    bool IsClickDecorateNext() const { return isClickDecorateNext; }
    /// The copy put onto the cake, once given.
    SceneObject* Decoration() const { return decoration.Get(); }

    static inline Ref<DecorateViewModel> instance;

    Ref<DecorateView> decorateView;
    Ref<SceneObject> game;
    Ref<DishRoot> useDish;
    AssetRef<ObjectTemplate> decoratePrefab;
    std::string decorateRootName;

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDisable() override;

private:
    void ClosePanel();

    bool isClickDecorateNext = false;
    Ref<SceneObject> decoration;
    std::unique_ptr<Command> nextButton;
    std::unique_ptr<Command> getRewardButton;
};

} // namespace velmora
