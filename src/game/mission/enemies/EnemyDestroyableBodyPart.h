#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/mission/enemies/DestroyablePart.h"

namespace Kelvo {

/// A part of a big enemy that can be shot off: an attachment, a limb, armour plates.
// TODO(enemies): the parts' own health and their loss.
class EnemyDestroyableBodyPart : public DestroyablePart {
public:
    static void Describe(Engine::Type<EnemyDestroyableBodyPart>& type) {
        type.Name("Kelvo::EnemyDestroyableBodyPart")
            .Base<DestroyablePart>()
            .Field("shootable", &EnemyDestroyableBodyPart::m_Shootable);
    }
    bool shootable() const override { return m_Shootable; }
    void shootable(bool value) { m_Shootable = value; }
    /// The part's own health; until parts carry it, a part is whole while its owner lives.
    float health() const { return 1; }
    /// Parts that must be shot off before this one can be hit.
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& killFirstParts() const { return m_KillFirstParts; }

    /// The part and the damage it took.
    Engine::Event<const Engine::Ref<EnemyDestroyableBodyPart>&, float> PartDamaged;

private:
    bool m_Shootable = true;
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_KillFirstParts;
};

/// The parts of a big enemy that can be shot off, in their configured order.
// TODO(enemies): the parts' damage routing.
class ZombieDestroyableBodyPartManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieDestroyableBodyPartManager>& type) {
        type.Name("Kelvo::ZombieDestroyableBodyPartManager")
            .Base<Engine::Component>()
            .Field("bodyParts", &ZombieDestroyableBodyPartManager::m_BodyParts);
    }
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& bodyParts() const { return m_BodyParts; }

private:
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_BodyParts;
};

}  // namespace Kelvo
