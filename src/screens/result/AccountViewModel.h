#pragma once

#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"
#include "tables/UnlockTemplate.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velmora {

class AccountView;
class Texture;

/// The result screen's model: it works out the pay of the stars, finds the level's reward row, starts the view with
/// the photo, and answers the buttons of the result panel (Next, double coins by video) and of the reward popup
/// (Next, claim, claim by video). It books the coins through a burst, grants the reward and finally loads the room.
/// One per cake scene, outside the panels, living as long as the scene; the result state reaches it through
/// `Instance`, the views bind it as "AccountViewModel".
class AccountViewModel : public ViewModel {
public:
    static constexpr const char* BindName = "AccountViewModel";
    static constexpr int videoFactor = 4;
    static constexpr int vipFactor = 5;
    /// Seconds from the booked pay to the popup or the room.
    static constexpr float afterCoinsDelay = 2.5f;
    static constexpr float closeTime = 0.2f;
    static constexpr const char* roomScene = "FitmentScene";

    /// The enabled model, or the first found in the scene; logs and answers null when there is none.
    static AccountViewModel* Instance();
    /// 50, 100 or 200 for one, two or three stars (0 counts as 1), five times that on a VIP level.
    static int CoinsFor(int stars, bool vipLevel);

    std::string_view SourceName() const override { return BindName; }
    void Describe(Fields& fields) override;

    void Init(AssetRef<Texture> tex, int star, std::function<void()> callback);

    /// Takes the reward row, or its absence, with the pictures that the popup binds.
    void SetReward(const UnlockTemplate* row);
    void NextClick();
    void RewardClick();
    void RewardCallBack(bool reward);
    void UnlockNextClick();
    void GetNextClick();
    void GetRewardClick();
    void GetRewardCallBack(bool reward);
    void AccountEffect();
    void CloseAccout();
    void Restore();

    int CoinNum() const { return coinNum; }
    const std::string& RewardCount() const { return rewardCount; }
    void SetUnlockIconFillAmount(float amount) { Set(unlockIconFillAmount, amount, "UnlockIconFillAmount"); }
    float UnlockIconFillAmount() const { return unlockIconFillAmount; }
    void SetUnlockProgressText(std::string text) { Set(unlockProgressText, std::move(text), "UnlockProgressText"); }
    const std::string& UnlockProgressText() const { return unlockProgressText; }
    void SetFaceIcon(std::string icon) { Set(faceIcon, std::move(icon), "FaceIcon"); }
    const std::string& FaceIcon() const { return faceIcon; }
    void SetFaceText(std::string text) { Set(faceText, std::move(text), "FaceText"); }
    const std::string& FaceText() const { return faceText; }
    const std::string& UnlockIcon() const { return unlockIcon; }
    const std::string& UnlockBGIcon() const { return unlockBGIcon; }
    const std::string& GetIcon() const { return getIcon; }
    int GetStars() const { return getStars; }
    bool IsWatchRV() const { return isWatchRV; }
    /// The command of a button by its bound name, such as "NextButton"; null for another name.
    Command* CommandNamed(const std::string& name) const;

    static inline Ref<AccountViewModel> instance;

    Ref<AccountView> accoutView;
    Ref<SceneObject> particleRoot;
    /// The reward row of the level just played, or null.
    const UnlockTemplate* unlockdata = nullptr;

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDisable() override;

private:
    void CreateCommands();
    void GrantReward();
    /// Closes the reward popup, then loads the room a moment later.
    void CloseRewardAndLeave();
    std::string RewardItem() const;

    int coinNum = 0;
    std::string rewardCount;
    std::string unlockIcon;
    std::string unlockBGIcon;
    float unlockIconFillAmount = 0.f;
    std::string getIcon;
    std::string unlockProgressText;
    std::string faceIcon;
    std::string faceText;

    int getStars = 0;
    bool isWatchRV = false;
    bool isClickAccountNext = false;
    bool isClickGetNext = false;
    bool isUnlocked = false;

    std::vector<std::unique_ptr<Command>> commands;
    std::map<std::string, Command*> commandByName;
};

} // namespace velmora
