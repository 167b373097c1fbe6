#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// Decides whether and how remote catalogue content is downloaded.
// TODO(framework): the asset loader's sizes, questions and downloads; bound now so that its users resolve.
class AssetsLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<AssetsLoader>& type) {
        type.Name("Tarnwick::Core::AssetsLoader").Base<Engine::Component>();
    }
};

}  // namespace Tarnwick::Core
