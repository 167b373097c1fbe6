#pragma once
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class WeaponRenderer;

/// The look of one element on the player's weapon: an extra material over every mesh of the view, and particles
/// that rise from the weapon's surface.
class WeaponElementEffect : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponElementEffect>& type) {
        type.Name("Kelvo::WeaponElementEffect")
            .Base<Engine::Component>()
            .Field("effectMaterial", &WeaponElementEffect::effectMaterial)
            .Field("overlayShader", &WeaponElementEffect::overlayShader)
            .Field("overlayColor", &WeaponElementEffect::overlayColor);
    }

    /// Dresses the view's active meshes and makes this effect's particles leave from the first of them.
    void Apply(WeaponRenderer& renderer);

    Engine::Ref<Engine::Material> effectMaterial;
    /// Without a material, one is made of this shader and tint when the effect is applied; empty for none.
    std::string overlayShader;
    Engine::Color overlayColor{1, 1, 1, 0.35f};
};

}  // namespace Kelvo
