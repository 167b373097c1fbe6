#pragma once
#include <string>

namespace Engine {

class Application;

/// The first scene a program shows, named by the boot setting (`content/boot.xml`: `<boot scene="ui/stylekit"/>`),
/// until the game's own start-up takes over.
class BootScene {
public:
    /// The scene's resource path; empty, with an error line, when the setting is missing or names none.
    static std::string Path();
    /// Loads the boot scene as the only scene.
    static void Load(Application& app);
};

}  // namespace Engine
