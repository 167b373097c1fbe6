#pragma once
#include "engine/scene/Component.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// The boss of an arena, hurt only through the vulnerable part it exposes at the time.
// TODO(enemies): the arena boss's phases, attacks and vulnerable parts.
class ArenaBoss : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<ArenaBoss>& type) {
        type.Name("Kelvo::ArenaBoss")
            .Base<Engine::Component>()
            .Interface<IGameEntity>()
            .Field("switchVulnerableParts", &ArenaBoss::m_SwitchVulnerableParts);
    }
    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
    bool switchVulnerableParts() const { return m_SwitchVulnerableParts; }
    /// The part exposed now; none while no part is.
    virtual Engine::Ref<DestroyablePart> vulnerablePart() const { return {}; }

private:
    bool m_SwitchVulnerableParts = false;
};

}  // namespace Kelvo
