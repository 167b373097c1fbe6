#pragma once
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"

namespace Kelvo {

class AllyCharacter;
class SpiderTitanAnimator;

/// The iron-skin titan's tuning: how much of a hero's gunfire its skin takes, and the barrel throwing of the
/// ally who fights it.
class TitanBehaviourIronSkinSetup : public BehaviourSetup {
public:
    static void Describe(Engine::Type<TitanBehaviourIronSkinSetup>& type) {
        type.Name("Kelvo::TitanBehaviourIronSkinSetup")
            .Base<BehaviourSetup>()
            .Field("gunDamageAbsorption", &TitanBehaviourIronSkinSetup::gunDamageAbsorption)
            .Field("barrelDamage", &TitanBehaviourIronSkinSetup::barrelDamage)
            .Field("npcThrowWaitTimeMin", &TitanBehaviourIronSkinSetup::npcThrowWaitTimeMin)
            .Field("npcThrowWaitTimeMax", &TitanBehaviourIronSkinSetup::npcThrowWaitTimeMax);
    }
    float gunDamageAbsorption = 0.7f;
    float barrelDamage = 1;
    float npcThrowWaitTimeMin = 1;
    float npcThrowWaitTimeMax = 5;
};

/// A titan whose skin shrugs off the heroes' gunfire; explosives hurt it and make it reel, and the map's ally
/// throws barrels at it, timed by this titan's level.
class TitanBehaviourIronSkin : public TitanBaseBehaviourOf<TitanBehaviourIronSkinSetup, TitanSpawnData> {
public:
    static constexpr int kAbsorptionPriority = 101;

    static void Describe(Engine::Type<TitanBehaviourIronSkin>& type) {
        type.Name("Kelvo::TitanBehaviourIronSkin").Base<TitanBaseBehaviour>();
        DescribeSetup(type);
    }
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events) {
        ConstructTitan(std::move(spawner), std::move(events));
    }
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void OnDamaged(const DamageInfo& damageInfo) override;
    /// Each level's setup reaches the ally too.
    void OverrideSetup(const std::string& json) override;
    const Engine::Ref<AllyCharacter>& npc() const { return m_Npc; }

private:
    DamageInfo ChangeDamage(DamageInfo info) const;

    Engine::Ref<AllyCharacter> m_Npc;
    Engine::Ref<SpiderTitanAnimator> m_TitanAnimator;
};

}  // namespace Kelvo
