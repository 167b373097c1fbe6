#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The burst of element particles that goes with the element flash of a player's weapon, per element.
class ElementMuzzleFlashes : public Engine::DataAsset {
public:
    struct ElementMuzzleFlashData {
        static void Describe(Engine::Type<ElementMuzzleFlashData>& type) {
            type.Name("Kelvo::ElementMuzzleFlashes::ElementMuzzleFlashData")
                .Field("elementType", &ElementMuzzleFlashData::elementType)
                .Field("muzzleFlashParticleSystem", &ElementMuzzleFlashData::muzzleFlashParticleSystem)
                .Field("count", &ElementMuzzleFlashData::count);
        }
        ElementType elementType = ElementType::None;
        Engine::Ref<Engine::SceneParticles> muzzleFlashParticleSystem;
        int32_t count = 0;
    };

    static void Describe(Engine::Type<ElementMuzzleFlashes>& type) {
        type.Name("Kelvo::ElementMuzzleFlashes")
            .Base<Engine::DataAsset>()
            .Field("elementMuzzleFlashData", &ElementMuzzleFlashes::m_ElementMuzzleFlashData);
    }

    /// The first record of the element; none for `None` or an element without one.
    const ElementMuzzleFlashData* GetElementMuzzleFlashData(ElementType element) const {
        if (element == ElementType::None) return nullptr;
        for (const ElementMuzzleFlashData& data : m_ElementMuzzleFlashData)
            if (data.elementType == element) return &data;
        return nullptr;
    }

    std::vector<ElementMuzzleFlashData> m_ElementMuzzleFlashData;
};

}  // namespace Kelvo
