#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Kelvo {

class VipGuiBonus;

/// One bonus gained in the VIP level-up dialog, fading in on its turn.
class VIPLevelUpBonusRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<VIPLevelUpBonusRecordGui>& type);

    void Initialize(const VipGuiBonus& bonus);
    void Animate(float duration, float delay);
    void HideEverything();
    void StopAnimation();

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Tween m_Fade;
};

}  // namespace Kelvo
