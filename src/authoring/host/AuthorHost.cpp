/*
 * Keeps a fixed table of tool scenes and opens one of them under a host object. Scenes lists the
 * entries whose scene the content holds, whereas Find searches the whole table without looking at
 * the content. The pointer from Find leads into that constant table, so it stays valid for the
 * whole run.
 */
#include "authoring/host/AuthorHost.h"

#include "authoring/host/AuthorPanel.h"
#include "authoring/host/Overlay.h"
#include "authoring/host/PanelRenderer.h"
#include "engine/core/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array allScenes{AuthorScene{"cake", "Authoring/Cake"},      AuthorScene{"line", "Authoring/Line"},
                               AuthorScene{"path", "Authoring/Path"},      AuthorScene{"decal", "Authoring/Decal"},
                               AuthorScene{"colour", "Authoring/Colour"},  AuthorScene{"normal", "Authoring/Normal"},
                               AuthorScene{"height", "Authoring/Height"},  AuthorScene{"fluid", "Authoring/Fluid"},
                               AuthorScene{"no-flip", "Authoring/NoFlip"}, AuthorScene{"bake", "Authoring/Bake"},
                               AuthorScene{"layered", "Authoring/Layered"}};
/// The panel's camera draws after every camera of the scene.
constexpr float panelCameraDepth = 100.f;
constexpr std::string_view panelLayer = "Panel";

} // namespace

std::vector<AuthorScene> AuthorHost::Scenes() {
    std::vector<AuthorScene> present;
    for (const AuthorScene& scene : allScenes)
        if (Content::FindJson("Scenes/" + std::string(scene.scene)))
            present.push_back(scene);
    return present;
}

const AuthorScene* AuthorHost::Find(std::string_view name) {
    for (const AuthorScene& scene : allScenes)
        if (scene.name == name)
            return &scene;
    return nullptr;
}

AuthorPanel& AuthorHost::Open(const AuthorScene& scene) {
    SceneObject& host = SceneObject::Create("Author");
    host.layer = Layer(panelLayer);
    // Has to come before LoadScene, so that the host outlives the change of scene.
    host.KeepAcrossScenes();
    AuthorPanel& panel = host.Add<AuthorPanel>();
    host.Add<OverlayRenderer>();
    Camera& panelCamera = host.Add<Camera>();
    panelCamera.depth = panelCameraDepth;
    // Nothing is cleared, so the panel goes on top of the picture that the scene's cameras have
    // drawn.
    panelCamera.clearFlags = ClearFlags::Nothing;
    panelCamera.orthographic = true;
    // This camera takes in the panel layer alone; otherwise it would draw the scene's objects a
    // second time.
    panelCamera.cullingMask = LayerMask::Of({panelLayer});
    host.Add<PanelRenderer>();
    World::LoadScene(std::string(scene.scene));
    return panel;
}

} // namespace velmora
