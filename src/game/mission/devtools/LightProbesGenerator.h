#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Holds a test scene's place for the light-probe generator; it does nothing at run time.
class LightProbesGenerator : public Engine::Component {
public:
    static void Describe(Engine::Type<LightProbesGenerator>& type) {
        type.Name("Kelvo::LightProbesGenerator").Base<Engine::Component>();
    }
};

}  // namespace Kelvo
