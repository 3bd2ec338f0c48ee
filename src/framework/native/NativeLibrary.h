#pragma once

#include <optional>
#include <string>

namespace velmora {

/// The phone maker's companion library, as the game reaches it: three calls with a numbered action and one text.
/// Answers that come later arrive as messages to the application object. The application installs one at start-up
/// and it lives for the whole run.
class NativeLibrary {
public:
    virtual ~NativeLibrary() = default;

    virtual void CallVoid(int action, const std::string& param) = 0;
    /// No answer at all reads as none, which differs from the empty text.
    virtual std::optional<std::string> CallReturningString(int action, const std::string& param) = 0;
    virtual void CallVoidWithCallback(int action, int callbackTag, const std::string& param) = 0;

    /// Null until one is installed; the bridge then does nothing and answers none.
    static NativeLibrary* Installed();
    static void Install(NativeLibrary* library);
};

} // namespace velmora
