#pragma once
#include <string>
#include <string_view>

namespace Kelvo {

/// The game's fixed scenes, by name; every other scene is a mission's level.
class Scenes {
public:
    static constexpr std::string_view coreScene = "kelvoCoreScene";
    static constexpr std::string_view menuScene = "kelvoMenuScene";
    static constexpr std::string_view menuSceneOffline = "kelvoMenuSceneOffline";
    static constexpr std::string_view systemMenuScene = "kelvoSystemMenuScene";
    static constexpr std::string_view gameScene = "kelvoGameScene";

    /// True for a name that is none of the fixed scenes (case-sensitive).
    static bool IsLevelScene(std::string_view sceneName);
    /// Where a fixed scene's file is in the content.
    static std::string Key(std::string_view sceneName) { return "scenes/start/" + std::string(sceneName); }
    /// The name of a scene from its key or its name.
    static std::string_view NameOf(std::string_view keyOrName);
};

}  // namespace Kelvo
