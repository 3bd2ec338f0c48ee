/*
 * Hands scene names to the loading scene through a static list.
 */
#include "flow/scenes/LevelLoaderManager.h"

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace velmora {

void LevelLoaderManager::LoadScene(const std::string& sceneName) {
    LoadScene(std::vector<std::string>{sceneName});
}

void LevelLoaderManager::LoadScene(const std::vector<std::string>& sceneName) {
    // Set before the loading scene opens, because its loader reads the list.
    sceneSequence = sceneName;
    World::LoadScene(loaderScene);
}

} // namespace velmora
