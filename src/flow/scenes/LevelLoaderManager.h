#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Remembers which scenes the loading scene is to bring in, and opens it. Static, for the run.
class LevelLoaderManager {
public:
    static constexpr const char* loaderScene = "LevelLoader";

    static void LoadScene(const std::string& sceneName);
    static void LoadScene(const std::vector<std::string>& sceneName);

    static inline std::vector<std::string> sceneSequence;
    static inline bool isUseAsyn = true;
};

} // namespace velmora
