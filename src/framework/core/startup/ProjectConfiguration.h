#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

/// The project's installer objects, in the order in which they fill the project-wide container.
class ProjectConfiguration : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ProjectConfiguration>& type) {
        type.Name("Tarnwick::Core::ProjectConfiguration")
            .Base<Engine::DataAsset>()
            .Field("installers", &ProjectConfiguration::installers);
    }

    std::vector<Engine::Ref<Engine::GameObject>> installers;
};

}  // namespace Tarnwick::Core
