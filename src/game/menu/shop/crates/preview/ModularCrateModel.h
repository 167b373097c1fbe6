#pragma once
#include "engine/core/Math.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/menu/shop/crates/preview/CrateModel.h"

namespace Engine {
class Texture;
}

namespace Kelvo {

/// The event crates' model: one crate whose top takes the event's colour and whose plate shows its logo.
class ModularCrateModel : public CrateModel {
public:
    static void Describe(Engine::Type<ModularCrateModel>& type) {
        type.Name("Kelvo::ModularCrateModel")
            .Base<CrateModel>()
            .Field("m_ColoredTop", &ModularCrateModel::m_ColoredTop)
            .Field("m_LogoMaterial", &ModularCrateModel::m_LogoMaterial);
    }

    void Set(const Engine::Ref<Engine::Texture>& logo, const Engine::Color& color);

private:
    Engine::Ref<Engine::MeshRenderer> m_ColoredTop;
    Engine::Ref<Engine::MeshRenderer> m_LogoMaterial;
};

}  // namespace Kelvo
