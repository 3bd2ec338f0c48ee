/*
 * Reads the command line, then either prints the names of the scenes or opens one scene in a
 * window and runs the application until it ends. Both ways go through Run, which creates the
 * application before it asks AuthorHost for anything. Its result becomes the exit code of the
 * process.
 */
#include "authoring/host/AuthorHost.h"
#include "authoring/host/AuthorPanel.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

/// Wide enough for the panel beside the scene, in the tallest shape that the game's screen takes.
constexpr velmora::Vec2i windowSize{720, 960};

int Run(const std::string& sceneName, const std::string& content, bool list) {
    using namespace velmora;
    EngineOptions options;
    // Listing needs the content alone, and no display.
    if (!list)
        options.window = WindowOptions{.title = "Velmora designers' tools", .size = windowSize};
    if (!content.empty())
        options.contentFolder = content;
    Application application(std::move(options));
    if (list) {
        for (const AuthorScene& scene : AuthorHost::Scenes())
            std::printf("%s\n", std::string(scene.name).c_str());
        return 0;
    }
    const AuthorScene* scene = AuthorHost::Find(sceneName);
    if (!scene) {
        std::fprintf(stderr, "velmora-author: no scene \"%s\"; --list shows them\n", sceneName.c_str());
        return 1;
    }
    Log::SetVerbose(true);
    AuthorPanel& panel = AuthorHost::Open(*scene);
    // The callback keeps a reference to the panel, so the panel must live as long as the
    // application may ask it.
    application.confirmClose = [&panel] { return panel.ConfirmClose(); };
    return application.Run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("The designers' tools of Velmora", "velmora-author");
    cli.set_version_flag("--version", VELMORA_VERSION);
    std::string scene, content;
    bool list = false;
    cli.add_option("SCENE", scene, "The scene to open");
    cli.add_option("--content", content, "The content folder to edit")->type_name("DIR");
    cli.add_flag("--list", list, "Print the scenes, one a line");
    // The macro returns from main by itself after help, version or a parse error.
    CLI11_PARSE(cli, argc, argv);
    // The scene is optional to the parser so that --list can stand alone; without either, the
    // usage goes to stderr.
    if (scene.empty() && !list) {
        std::fputs(cli.help().c_str(), stderr);
        return 1;
    }
    try {
        return Run(scene, content, list);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-author: %s\n", error.what());
        return 1;
    }
}
