#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class VipGuiBonus;

/// One bonus of a VIP level in the VIP info dialog's records, with a "new" mark where the level brings it first.
class VipBonusGuiLine : public Engine::Component {
public:
    static constexpr float kMarkedTextLeft = 100;

    static void Describe(Engine::Type<VipBonusGuiLine>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// A current record shows what the player holds, a future one what its level adds.
    void Initialize(const VipGuiBonus& bonus, bool isCurrent, float alpha);
    void SetPosition(float positionY);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::GameObject> m_NewBonusPart;
    Engine::Ref<Engine::Image> m_NewBonusBackground;
    Engine::Ref<Engine::Text> m_NewBonusText;
    Engine::Ref<Engine::Text> m_BonusText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
