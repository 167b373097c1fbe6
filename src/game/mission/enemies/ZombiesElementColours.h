#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The look of each element: the colour its enemies glow in and that its heroes' muzzle flashes take.
// TODO(render): the enemies' own use of it, once the renderer has shaders for invisible and outlined enemies.
class ZombiesElementColours : public Engine::DataAsset {
public:
    struct MaterialSetup {
        static void Describe(Engine::Type<MaterialSetup>& type) {
            type.Name("Kelvo::ZombiesElementColours::MaterialSetup")
                .Field("color", &MaterialSetup::color)
                .Field("weaponColor", &MaterialSetup::weaponColor)
                .Field("emmision", &MaterialSetup::emmision);
        }
        Engine::Color color{1, 1, 1, 1};
        Engine::Color weaponColor{1, 1, 1, 1};
        float emmision = 1;
    };

    static void Describe(Engine::Type<ZombiesElementColours>& type) {
        type.Name("Kelvo::ZombiesElementColours")
            .Base<Engine::DataAsset>()
            .Field("transparentShader", &ZombiesElementColours::transparentShader)
            .Field("outlineShader", &ZombiesElementColours::outlineShader)
            .Field("materials", &ZombiesElementColours::materials);
    }

    const MaterialSetup* Find(ElementType element) const {
        auto found = materials.find(element);
        return found == materials.end() ? nullptr : &found->second;
    }

    std::string transparentShader = "Transparent";
    std::string outlineShader = "Outline";
    std::map<ElementType, MaterialSetup> materials;
};

}  // namespace Kelvo
