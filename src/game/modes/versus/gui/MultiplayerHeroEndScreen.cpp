/*
 * Fills one hero's card on the versus end screen and ties its button to the resting dialog.
 * InitializeHero sets the parts from the values it is given, keeps the hero for a later click and
 * connects the button once. BeforeHide releases the dog tags and disconnects the button, after
 * which a new InitializeHero connects it again.
 */
#include "game/modes/versus/gui/MultiplayerHeroEndScreen.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"
#include "game/modes/versus/gui/MultiplayerRestingDialog.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroEndScreen);

using Tarnwick::Core::NumberFormatting;

void MultiplayerHeroEndScreen::Describe(Engine::Type<MultiplayerHeroEndScreen>& type) {
    using S = MultiplayerHeroEndScreen;
    type.Name("Kelvo::MultiplayerHeroEndScreen")
        .Base<Engine::Component>()
        .Field("m_Button", &S::m_Button)
        .Field("m_LeaderPart", &S::m_LeaderPart)
        .Field("m_Background", &S::m_Background)
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_CardHeroSmallCard", &S::m_CardHeroSmallCard)
        .Field("m_DogTags", &S::m_DogTags)
        .Field("m_ClassIcon", &S::m_ClassIcon)
        .Field("m_HeroPower", &S::m_HeroPower)
        .Field("m_TierPart", &S::m_TierPart)
        .Field("m_TierNumber", &S::m_TierNumber)
        .Field("m_AscensionPart", &S::m_AscensionPart)
        .Field("m_AscensionNumber", &S::m_AscensionNumber);
}

void MultiplayerHeroEndScreen::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                         Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_MultiplayerRestingDialog = menu.value->Reference<MultiplayerRestingDialog>();
}

// Tier, ascension and power are shown as passed in, not read from the hero, so the caller must
// supply values that belong to it.
void MultiplayerHeroEndScreen::InitializeHero(const Engine::Ref<Hero>& hero, int32_t tier, int32_t ascension,
                                              int32_t power, bool showDogTags, bool isLeader) {
    m_Hero = hero;
    // The leader mark and background follow the flag alone, so an empty leader slot still looks
    // like one.
    if (m_LeaderPart) m_LeaderPart->SetActive(isLeader);
    if (m_Background) {
        m_Background->SetAlpha(1);
        m_Background->SetSprite(isLeader ? "kelvo-menu-hero-slot-leader" : "kelvo-menu-hero-slot");
    }
    if (m_CardHeroSmallCard) {
        m_CardHeroSmallCard->gameObject().SetActive(static_cast<bool>(hero));
        m_CardHeroSmallCard->Initialize(hero.get());
    }
    if (m_TierPart) m_TierPart->SetActive(static_cast<bool>(hero));
    if (m_TierNumber) m_TierNumber->SetText(NumberFormatting::Format(tier));
    // An ascension of 0 hides its badge, whereas the tier badge shows for any hero.
    if (m_AscensionPart) m_AscensionPart->SetActive(hero && ascension > 0);
    if (m_AscensionNumber) m_AscensionNumber->SetText(NumberFormatting::Format(ascension));
    // The opponent's dog tags are its own business: its side shows none.
    if (m_DogTags) m_DogTags->Initialize(showDogTags ? hero.get() : nullptr);
    if (m_ClassIcon) {
        m_ClassIcon->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_ClassIcon->SetSprite(hero->weaponTypeIconSpriteName());
    }
    // The power has no part of its own to switch off, so an empty slot gets an empty text instead
    // of a number.
    if (m_HeroPower) m_HeroPower->SetText(hero ? NumberFormatting::Format(power) : std::string());
    // The button appears only for a hero with limited tags and none left, on a side that shows
    // them: with 0 tags it is active, with 1 it is not.
    if (m_Button)
        m_Button->gameObject().SetActive(showDogTags && hero && hero->dogTags() <= 0 && !hero->hasUnlimitedDogTags());
    // The exchange raises the flag and returns its old value, so repeated fills add the handler
    // once. The button is tested first, so a missing one leaves the flag down.
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &MultiplayerHeroEndScreen::OnRestingClicked);
}

void MultiplayerHeroEndScreen::OnRestingClicked() {
    MultiplayerRestingDialog::ShowFor(m_Hero, m_MultiplayerRestingDialog.get(), m_DialogCache.get(), m_GuiModule.get());
}

void MultiplayerHeroEndScreen::AnimateSpentDogTag(float delay) {
    if (m_DogTags) m_DogTags->AnimateLastSpent(delay);
}

void MultiplayerHeroEndScreen::BeforeHide() {
    if (m_DogTags) m_DogTags->Release();
    // The reverse exchange: handlers are removed only if they were connected, and a second call
    // does nothing to the button.
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
