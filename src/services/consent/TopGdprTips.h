#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class RectTransform;

/// The banner that slides in from the top for players of the consent flow who refused a kind of data. Tapped, it ends
/// the running level through the action the current screen registered and opens the consent switches. One at most,
/// kept across scenes until it is tapped, closed, or no longer applies.
class TopGdprTips : public Component {
public:
    static constexpr std::string_view resource = "GDPR/GDPR";
    static constexpr float slideSeconds = 1.f;

    /// Brings the banner up, or takes it down, as the stored consent asks; the room calls it when it opens.
    static void Create();
    static void SetOutGameLevelEnd(std::function<void()> LevelEnd);
    static void RemoveOutGameLevelEnd();
    static void Close();

    /// The consent button should show in place of the banner.
    static inline bool ButtonShow = false;
    static inline bool isshow = false;
    static inline Ref<TopGdprTips> Inst;

    Ref<RectTransform> rect;
    std::function<void()> OutGameLevelEnd;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Tapped();
};

} // namespace velmora
