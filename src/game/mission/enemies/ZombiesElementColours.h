#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/ElementColours.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// How each element shows on enemies: how strongly their accents glow in its colour, and the shaders for
/// invisible and outlined enemies. The colours themselves are the elements' own, shared with every effect.
class ZombiesElementColours : public Engine::DataAsset {
public:
    struct MaterialSetup {
        static void Describe(Engine::Type<MaterialSetup>& type) {
            type.Name("Kelvo::ZombiesElementColours::MaterialSetup").Field("emmision", &MaterialSetup::emmision);
        }
        float emmision = 1;
    };

    static void Describe(Engine::Type<ZombiesElementColours>& type) {
        type.Name("Kelvo::ZombiesElementColours")
            .Base<Engine::DataAsset>()
            .Field("colours", &ZombiesElementColours::colours)
            .Field("transparentShader", &ZombiesElementColours::transparentShader)
            .Field("outlineShader", &ZombiesElementColours::outlineShader)
            .Field("materials", &ZombiesElementColours::materials);
    }

    const MaterialSetup* Find(ElementType element) const {
        auto found = materials.find(element);
        return found == materials.end() ? nullptr : &found->second;
    }
    /// The element's colour; white for one that has none.
    Engine::Color ColourOf(ElementType element) const {
        const auto colour = colours ? colours->Find(element) : std::nullopt;
        return colour.value_or(Engine::Color{1, 1, 1, 1});
    }

    Engine::Ref<ElementColours> colours;
    std::string transparentShader = "Transparent";
    std::string outlineShader = "Outline";
    std::map<ElementType, MaterialSetup> materials;
};

}  // namespace Kelvo
