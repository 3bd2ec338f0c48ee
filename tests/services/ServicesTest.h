#pragma once

#include "framework/native/NativeLibrary.h"
#include "support/EngineTest.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

/// A companion library that writes down every call and answers from a table.
class ScriptedLibrary : public NativeLibrary {
public:
    void CallVoid(int action, const std::string& param) override;
    std::optional<std::string> CallReturningString(int action, const std::string& param) override;
    void CallVoidWithCallback(int action, int callbackTag, const std::string& param) override;

    /// The void calls, as "action param".
    std::vector<std::string> calls;
    std::map<int, std::string> answers;
};

/// An engine with the scripted library installed, and a tracking client that keeps its events in the offline queue,
/// where a test can read them.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    void StartTracking();
    /// The queued events since the last call, as "action v1 v2 ...".
    std::vector<std::string> TakeEvents();
    /// Sends a callback message from the companion library.
    static void Callback(int action, int tag = 0, const std::string& value = "");

    ScriptedLibrary library;
};

} // namespace velmora
