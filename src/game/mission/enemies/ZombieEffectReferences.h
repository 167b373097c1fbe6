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
    struct Effect {
        static void Describe(Engine::Type<Effect>& type) {
            type.Name("Kelvo::ZombieEffectReferences::Effect")
                .Field("particle", &Effect::particle)
                .Field("sound", &Effect::sound);
        }
        Engine::Ref<PooledParticle> particle;
        Engine::Ref<Tarnwick::Core::SoundEntryBase> sound;
    };

    static void Describe(Engine::Type<ZombieEffectReferences>& type) {
        type.Name("Kelvo::ZombieEffectReferences")
            .Base<Engine::DataAsset>()
            .Field("headshotEffect", &ZombieEffectReferences::headshotEffect)
            .Field("criticalHitEffect", &ZombieEffectReferences::criticalHitEffect)
            .Field("elementHitEffects", &ZombieEffectReferences::elementHitEffects)
            .Field("elementKillEffects", &ZombieEffectReferences::elementKillEffects);
    }

    const Effect* ElementHitEffect(ElementType element) const { return Find(elementHitEffects, element); }
    const Effect* ElementKillEffect(ElementType element) const { return Find(elementKillEffects, element); }

    Effect headshotEffect;
    Effect criticalHitEffect;
    std::map<ElementType, Effect> elementHitEffects;
    std::map<ElementType, Effect> elementKillEffects;

private:
    static const Effect* Find(const std::map<ElementType, Effect>& effects, ElementType element) {
        auto found = effects.find(element);
        return found == effects.end() || !found->second.particle ? nullptr : &found->second;
    }
};

}  // namespace Kelvo
