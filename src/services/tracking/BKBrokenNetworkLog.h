#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

namespace velmora {

/// The tracking client's offline queue: events made without network wait here, in the preferences across runs, until
/// the network is back and analytics is allowed. Lives on an object under the tracking object, for the whole run.
class BKBrokenNetworkLog : public Component {
public:
    static constexpr std::string_view BKKeyName = "BKJsonName";
    static constexpr std::string_view separator = "+++";
    static constexpr size_t SaveMaxNum = 3000;
    static constexpr size_t SendNumPer = 5;

    /// Once; later calls do nothing. The queue's object goes under `parent`.
    static void Init(SceneObject& parent, std::function<void(const std::string&)> _Resend);
    /// Queues one item, dropping the oldest when full, and saves.
    static void AddNewLog(const std::string& json);
    /// Sends the item at once, unless the server refused it as malformed.
    static void AddNewLog(const std::string& error, const std::string& json);
    static void Save();

    static inline Ref<BKBrokenNetworkLog> Inst;
    static inline std::deque<std::string> jsonList;
    static inline std::function<void(const std::string&)> Resend;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace velmora
