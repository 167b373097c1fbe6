#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"

namespace Kelvo {

class Hero;
class HeroSmallCardSimplified;

/// One hero of the power fight's heroes dialog: the card with its tier, ascension and class, its power, and a mark
/// when it can be upgraded; dimmed while locked, and blinking when the player can unlock it now. A tap hands the
/// hero to the dialog.
class PowerFightRelevantHeroGui : public Engine::Component {
public:
    using Select = std::function<void(const Engine::Ref<Hero>&)>;

    static void Describe(Engine::Type<PowerFightRelevantHeroGui>& type);
    void InitializeHero(Engine::Ref<Hero> hero, Select select);
    void BeforeHide();

private:
    void OnClicked();
    void SetHighlightAnimation(bool play);
    void SetTier();
    void SetAscension();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_UnlockedPart;
    Engine::Ref<HeroSmallCardSimplified> m_Card;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_AscensionPart;
    Engine::Ref<Engine::Text> m_AscensionNumber;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_PowerText;
    Engine::Tween m_HighlightTween;

    Engine::Ref<Hero> m_Hero;
    Select m_Select;
    bool m_Connected = false;
};

}  // namespace Kelvo
