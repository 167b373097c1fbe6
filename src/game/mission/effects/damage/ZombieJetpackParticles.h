#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class SceneParticles;
}

namespace Kelvo {

class ZombieSkin;

/// Gives a jet packer's exhaust the glow of the enemy wearing it, each time its look changes.
class ZombieJetpackParticles : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieJetpackParticles>& type);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnVisualChanged();

    Engine::Ref<ZombieSkin> m_ZombieSkin;
    Engine::Ref<Engine::SceneParticles> m_ParticleSystem;
};

}  // namespace Kelvo
