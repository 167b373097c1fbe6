/*
 * Tells levels from fixed scenes by exclusion and cuts content keys down to names.
 */
#include "game/start/launcher/Scenes.h"

namespace Kelvo {

bool Scenes::IsLevelScene(std::string_view sceneName) {
    // Expects a bare name; a key such as "scenes/start/kelvoMenuScene" would count as a level.
    for (std::string_view fixed : {coreScene, menuScene, menuSceneOffline, systemMenuScene, gameScene})
        if (sceneName == fixed) return false;
    return true;
}

std::string_view Scenes::NameOf(std::string_view keyOrName) {
    // The result is a view into the argument, whose characters must outlive it.
    const size_t slash = keyOrName.rfind('/');
    return slash == std::string_view::npos ? keyOrName : keyOrName.substr(slash + 1);
}

}  // namespace Kelvo
