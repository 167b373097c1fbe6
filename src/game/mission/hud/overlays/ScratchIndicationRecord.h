#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class UiParticles;
}  // namespace Engine

namespace Kelvo {

class KelvoPool;

/// One claw scratch over the screen, turned towards the attacker; it goes back to its pool when its particles end.
class ScratchIndicationRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<ScratchIndicationRecord>& type);

    void Initialize(Engine::Ref<KelvoPool> pool, float angle);
    bool living() const { return m_Living; }

private:
    void Update() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_AngleRectTransform;
    Engine::Ref<Engine::UiParticles> m_ScratchParticle;
    Engine::Ref<KelvoPool> m_Pool;
    bool m_Living = false;
};

}  // namespace Kelvo
