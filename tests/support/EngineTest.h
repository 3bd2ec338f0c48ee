#pragma once

#include "engine/Engine.h"
#include "engine/core/Tracked.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmora {

class SceneObject;

/// Collects the errors that are logged while it exists. Any that the test has not taken fail it.
class LoggedErrors : public Tracked {
public:
    LoggedErrors();
    ~LoggedErrors() override;

    /// Takes out the errors that contain the text, and tells whether there were any.
    bool Take(std::string_view text);

private:
    std::vector<std::string> errors;
};

/// An engine without a window, on a fixed clock and seed, with the game's content, tests/content over it, and a data
/// folder of its own. Unknown keys in content are errors here.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// With a window, such as an offscreen one for tests that draw.
    explicit EngineTest(std::optional<WindowOptions> window);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30.f);

    /// Adds a file, such as "Scenes/Test.json", to the content.
    void WriteContent(const Path& file, std::string_view text);
    /// Puts an object, written as in a scene, into the world.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);

    LoggedErrors errors;
    TemporaryFolder folder;
    std::optional<Engine> engine;
};

} // namespace velmora
