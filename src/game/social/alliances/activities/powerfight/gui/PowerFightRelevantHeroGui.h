#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"

namespace Kelvo {

class Hero;
class HeroSmallCardSimplified;

/// One hero of the power fight's heroes dialog: the card, its power, dimmed while locked; a hero the player can
/// unlock now is highlighted. A tap hands the hero to the dialog.
class PowerFightRelevantHeroGui : public Engine::Component {
public:
    using Select = std::function<void(const Engine::Ref<Hero>&)>;

    static void Describe(Engine::Type<PowerFightRelevantHeroGui>& type);
    void InitializeHero(Engine::Ref<Hero> hero, Select select);
    void BeforeHide();

private:
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_UnlockedPart;
    Engine::Ref<HeroSmallCardSimplified> m_Card;
    Engine::Ref<Engine::Text> m_PowerText;

    Engine::Ref<Hero> m_Hero;
    Select m_Select;
    bool m_Connected = false;
};

}  // namespace Kelvo
