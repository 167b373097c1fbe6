#include "engine/app/BootScene.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

std::string BootScene::Path() {
    std::string text, file;
    if (!SceneFile::ReadText("boot", text, file)) {
        Log::Error("#App# the boot setting boot.xml is missing");
        return {};
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    std::string scene = parsed ? document.child("boot").attribute("scene").as_string() : "";
    if (scene.empty()) Log::Error("#App# {} names no scene: <boot scene=\"...\"/>", file);
    return scene;
}

void BootScene::Load(Application&) {
    const std::string scene = Path();
    if (!scene.empty()) SceneManager::Load(scene, LoadSceneMode::Single);
}

}  // namespace Engine
