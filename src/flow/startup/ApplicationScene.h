#pragma once

#include "framework/native/QVApplication.h"

namespace velmora {

/// The game's application object: on top of the framework's, it switches the log off, starts the outside services
/// once, and answers focus and pause. It lives on the first scene's object, kept for the whole run.
class ApplicationScene : public QVApplication {
public:
    /// The services' ids and key, which the application fills from the settings before the first scene.
    static inline std::string trackingAppId;
    static inline std::string trackingAppKey;
    static inline std::string attributionAppToken;

    /// Starts the outside services. Once, from the start-up.
    void Initialize();

protected:
    void SuperOnAwake() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
};

} // namespace velmora
