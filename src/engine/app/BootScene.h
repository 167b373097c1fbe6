#pragma once
#include <string>
#include <vector>

namespace Engine {

class Application;

/// The first scenes a program shows, named by the boot setting, until the game's own start-up takes over:
///
///     <boot scene="ui/stylekit">
///       <scene path="ui/dialog"/>
///     </boot>
///
/// The first scene is loaded alone, the others beside it, in order, each over the one before.
class BootScene {
public:
    /// The scenes' resource paths; empty, with an error line, when the setting is missing or names none.
    static std::vector<std::string> Paths();
    static void Load(Application& app);
    /// Loads scenes the same way: the first alone, the others over it.
    static void LoadScenes(const std::vector<std::string>& paths);
};

}  // namespace Engine
