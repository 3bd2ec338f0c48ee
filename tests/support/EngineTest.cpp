/*
 * Sets up an engine for a test and moves it on in steps of Time::physicsStep, so that a test
 * counts frames instead of waiting for real time. EngineTest declares the error collector and the
 * folder before the engine, so both are there while it starts and are destroyed only after it.
 */
#include "support/EngineTest.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace velmora {

LoggedErrors::LoggedErrors() {
    Log::OnMessage().Add(this, [this](Log::Level level, std::string_view text) {
        if (level >= Log::Level::Error)
            errors.emplace_back(text);
    });
}

LoggedErrors::~LoggedErrors() {
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged: " << error;
}

bool LoggedErrors::Take(std::string_view text) {
    return std::erase_if(errors, [text](const std::string& error) { return error.find(text) != std::string::npos; }) >
           0;
}

EngineTest::EngineTest() : EngineTest(std::nullopt) {}

EngineTest::EngineTest(std::optional<WindowOptions> window) {
    // The seed and the strictness about keys are set before the engine exists, so they already
    // hold while it starts.
    Random::Seed(1);
    JsonReader::RefuseUnknownKeys(true);
    engine.emplace(EngineOptions{.dataFolder = folder / "data", .window = std::move(window)});
    Content::Mount(SharedFolder() / "test-content");
    Content::Mount(folder / "content");
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        engine->Step(Time::physicsStep);
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / Time::physicsStep));
}

// The condition is asked before each step and once more at the end. One that already holds costs
// no step but is asked twice, so asking must not change anything.
bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / Time::physicsStep); left > 0 && !condition(); --left)
        Step();
    return condition();
}

void EngineTest::WriteContent(const Path& file, std::string_view text) {
    WriteFileSafely(folder / "content" / file, text);
    Content::ForgetJson();
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    const Content::Document document{std::make_shared<const Json>(ParseJson(json)), "test"};
    return (parent ? *parent : World::Stage()).Adopt(ReadObjectTree(document));
}

} // namespace velmora
