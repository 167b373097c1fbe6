/*
 * Shows one hero as a small card and opens that hero's full details on a press. A derived class
 * drives it through ShowHero, which can be called again with another hero; Construct must have
 * filled the details bundle before a press can use it.
 */
#include "game/menu/heroes/detail/HeroUserButtonGUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroUserButtonGUI);

void HeroUserButtonGUI::Describe(Engine::Type<HeroUserButtonGUI>& type) {
    type.Name("Kelvo::HeroUserButtonGUI")
        .Base<Engine::Component>()
        .Field("m_CardHeroSmallCard", &HeroUserButtonGUI::m_CardHeroSmallCard)
        .Field("m_Button", &HeroUserButtonGUI::m_Button);
}

void HeroUserButtonGUI::Construct(Engine::Ref<DialogCache> dialogCache,
                                  Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Details = RewardDetails::Of(std::move(dialogCache), std::move(guiModule), menu.value);
}

// Returns whether a hero is shown, so the caller can tell a filled widget from a hidden one.
bool HeroUserButtonGUI::ShowHero(Engine::Ref<Hero> hero) {
    m_Hero = std::move(hero);
    gameObject().SetActive(static_cast<bool>(m_Hero));
    if (!m_Hero) return false;
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Hero.get());
    // Connected on the first hero only. OnClicked reads m_Hero at the time of the press, so later
    // heroes need no new connection.
    if (!m_ClickConnected && m_Button) m_Button->onClick.Add(this, &HeroUserButtonGUI::OnClicked);
    m_ClickConnected = true;
    return true;
}

void HeroUserButtonGUI::OnClicked() {
    // The task is not awaited; the press returns at once while the opening goes on.
    if (m_Hero) OpenHeroFullDetail(m_Details, m_Hero).Forget();
}

void HeroUserButtonGUI::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.RemoveAll(this);
    m_ClickConnected = false;
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
