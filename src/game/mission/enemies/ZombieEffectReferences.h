#pragma once
#include <map>

#include "engine/scene/DataAsset.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The effects an enemy shows for the hits that matter to the player: a killing headshot, a critical hit, and
/// for each element a hit and a kill by a weapon of the enemy's own element.
class ZombieEffectReferences : public Engine::DataAsset {
public:
    /// A particle and the sound that goes with it; either may be missing.
    struct CommonEffectInfo {
        static void Describe(Engine::Type<CommonEffectInfo>& type) {
            type.Name("Kelvo::ZombieEffectReferences::CommonEffectInfo")
                .Field("particle", &CommonEffectInfo::particle)
                .Field("sound", &CommonEffectInfo::sound);
        }
        Engine::Ref<PooledParticle> particle;
        Engine::Ref<Tarnwick::Core::SoundEntryBase> sound;
    };
    /// A hit of the enemy's element splashes silently.
    struct HitElementEffectInfo {
        static void Describe(Engine::Type<HitElementEffectInfo>& type) {
            type.Name("Kelvo::ZombieEffectReferences::HitElementEffectInfo")
                .Field("particle", &HitElementEffectInfo::particle);
        }
        Engine::Ref<PooledParticle> particle;
    };
    /// A kill of the enemy's element bursts with a particle and may sound.
    using KillElementEffectInfo = CommonEffectInfo;

    static void Describe(Engine::Type<ZombieEffectReferences>& type) {
        type.Name("Kelvo::ZombieEffectReferences")
            .Base<Engine::DataAsset>()
            .Field("headshotHitEffect", &ZombieEffectReferences::headshotHitEffect)
            .Field("criticalHitEffect", &ZombieEffectReferences::criticalHitEffect)
            .Field("hitElementEffects", &ZombieEffectReferences::hitElementEffects)
            .Field("killElementEffects", &ZombieEffectReferences::killElementEffects);
    }

    /// The element's effects; none when the content has none for it, or none with a particle.
    const HitElementEffectInfo* TryGetHitEffect(ElementType element) const { return Find(hitElementEffects, element); }
    const KillElementEffectInfo* TryGetKillEffect(ElementType element) const {
        return Find(killElementEffects, element);
    }

    CommonEffectInfo headshotHitEffect;
    CommonEffectInfo criticalHitEffect;
    std::map<ElementType, HitElementEffectInfo> hitElementEffects;
    std::map<ElementType, KillElementEffectInfo> killElementEffects;

private:
    template <class Info>
    static const Info* Find(const std::map<ElementType, Info>& effects, ElementType element) {
        auto found = effects.find(element);
        return found == effects.end() || !found->second.particle ? nullptr : &found->second;
    }
};

}  // namespace Kelvo
