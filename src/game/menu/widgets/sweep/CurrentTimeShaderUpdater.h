#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiMaterial.h"

namespace Kelvo {

/// Hands the image's shader the real time since start-up as "_CurrentTime", so that its animation runs on
/// whatever the game's time scale.
class CurrentTimeShaderUpdater : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrentTimeShaderUpdater>& type) {
        type.Name("Kelvo::CurrentTimeShaderUpdater").Base<Engine::Component>();
    }

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::UiMaterial> m_Material;
};

}  // namespace Kelvo
