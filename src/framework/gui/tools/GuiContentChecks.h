#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

/// The content check of windows: every window has its show and hide animator, every dialog also the animator of
/// its look, every screen a widget look, and a window of a scene stands inactive, as a direct child of a menu.
/// Registered as the check family "windows".
class GuiContentChecks {
public:
    /// The problems of one file's objects; `inScene` for a scene's, whose windows must sit under a menu.
    static void CheckWindows(const std::string& key, const std::vector<Engine::Ref<Engine::GameObject>>& roots,
                             bool inScene, std::vector<std::string>& problems);
};

}  // namespace Tarnwick::Core
