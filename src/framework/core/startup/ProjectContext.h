#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

/// Brings the process up: copies the configured installer objects, lets their installers fill the project-wide
/// container in order, injects every component of them, and wakes them as objects that outlive scene loads.
/// From then on each loaded scene's installer binds into the scene's own container.
class ProjectContext {
public:
    static constexpr std::string_view kConfiguration = "definitions/framework/Project";

    /// The installed objects, in configuration order. A failing installer throws on, and nothing is woken.
    static std::vector<Engine::Ref<Engine::GameObject>> Start(std::string_view configuration = kConfiguration);
    /// The program's start, also after a restart: the project container forgets what an earlier life bound, then
    /// the configuration starts. A failure is logged, and the program goes on without the framework.
    static void StartProgram(std::string_view configuration = kConfiguration);
};

}  // namespace Tarnwick::Core
