#include "engine/app/BootScene.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

std::vector<std::string> BootScene::Paths() {
    std::string text, file;
    if (!SceneFile::ReadText("boot", text, file)) {
        Log::Error("#App# the boot setting boot.xml is missing");
        return {};
    }
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        Log::Error("#App# {} cannot be read", file);
        return {};
    }
    const pugi::xml_node boot = document.child("boot");
    std::vector<std::string> paths;
    if (std::string first = boot.attribute("scene").as_string(); !first.empty()) paths.push_back(first);
    for (pugi::xml_node scene : boot.children("scene")) {
        if (std::string path = scene.attribute("path").as_string(); !path.empty()) paths.push_back(path);
    }
    if (paths.empty()) Log::Error("#App# {} names no scene: <boot scene=\"...\"/>", file);
    return paths;
}

void BootScene::Load(Application&) { LoadScenes(Paths()); }

void BootScene::LoadScenes(const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
        SceneManager::Load(paths[i], i == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive);
    }
}

}  // namespace Engine
