#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "framework/core/sound/SoundEntry.h"

namespace Kelvo {

/// What a mission ability needs beyond its level's values, authored in the ability's definition: its templates,
/// effects and sounds. Each kind's setup adds its own.
class AbilitySetup : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilitySetup>& type) {
        type.Name("Kelvo::AbilitySetup")
            .Field("activationSoundEntry", &AbilitySetup::activationSoundEntry)
            .Field("abilityAnimationPrefab", &AbilitySetup::abilityAnimationPrefab);
    }

    /// The assets to have at hand before the mission starts: the activation sound and the held object, whether set
    /// or not, then what the kind adds.
    virtual std::vector<Engine::AssetReference> CollectAssets() const {
        return {Engine::AssetReference{activationSoundEntry ? activationSoundEntry->path() : std::string()},
                abilityAnimationPrefab};
    }

    /// Played when the ability is used; none leaves it silent.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> activationSoundEntry;
    /// What the hands hold while they use the ability.
    Engine::AssetReference abilityAnimationPrefab;
};

}  // namespace Kelvo
