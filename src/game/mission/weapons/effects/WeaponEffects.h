#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class WeaponRenderer;

/// Dresses the player's weapon in the leader hero's element, from a list of one effect per element; the mission
/// loads it with the weapon and lets it go with the scene.
class WeaponEffects : public Tarnwick::Core::GameManager {
public:
    struct Effect {
        static void Describe(Engine::Type<Effect>& type) {
            type.Name("Kelvo::WeaponEffects::Effect")
                .Field("element", &Effect::element)
                .Field("effect", &Effect::effect);
        }
        ElementType element = ElementType::None;
        /// An object carrying a `WeaponElementEffect`.
        Engine::AssetReference effect;
    };

    static void Describe(Engine::Type<WeaponEffects>& type) {
        type.Name("Kelvo::WeaponEffects").Base<Tarnwick::Core::GameManager>().Field("effects", &WeaponEffects::effects);
    }

    /// Puts the element's effect on the view; an element without an entry keeps the plain look. Fails when the
    /// effect's object cannot be loaded.
    Engine::Task<> LoadAsync(Engine::Ref<WeaponRenderer> renderer, ElementType element);
    void Unload();

    std::vector<Effect> effects;

private:
    void OnDestroy() override { Unload(); }

    Engine::AssetReference m_LoadedEffect;
};

}  // namespace Kelvo
