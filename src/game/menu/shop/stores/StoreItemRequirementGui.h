#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// One level a locked store slot asks for: the kind of level beside its number on a badge of the kind's colour.
class StoreItemRequirementGui : public Engine::Component {
public:
    static void Describe(Engine::Type<StoreItemRequirementGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void InitializePlayerLevel(int32_t level);
    void InitializeAllianceLevel(int32_t level);
    void InitializeVipLevel(int32_t level);
    void InitializePosition(float positionX);
    /// The badge's width in the lock part, as measured when it was initialised.
    float width() const { return m_Width; }

private:
    void Initialize(const std::string& textId, const std::string& background, float backgroundY, int32_t level);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_RequirementText;
    Engine::Ref<Engine::Image> m_LevelBackground;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    float m_Width = 0;
};

}  // namespace Kelvo
