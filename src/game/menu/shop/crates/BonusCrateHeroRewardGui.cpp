/*
 * Shows one hero as a crate's bonus reward, with the number of cards granted and a mark when that
 * number is enough to unlock the hero. If the player is currently searching for this same hero, it
 * also highlights the entry and shows progress towards the cards needed. Initialize stores the
 * hero first, because InitializeSearch and OnClicked both read m_Hero. The click handler is
 * attached once by Initialize and detached by BeforeHide, with m_ButtonInitialized keeping the two
 * in step.
 */
#include "game/menu/shop/crates/BonusCrateHeroRewardGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/menu/rewards/UseCardDialog.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ascension/AscensionItem.h"

namespace Kelvo {

KELVO_REGISTER(BonusCrateHeroRewardGui);

using Tarnwick::Core::NumberFormatting;

void BonusCrateHeroRewardGui::Describe(Engine::Type<BonusCrateHeroRewardGui>& type) {
    using G = BonusCrateHeroRewardGui;
    type.Name("Kelvo::BonusCrateHeroRewardGui")
        .Base<Engine::Component>()
        .Field("m_Button", &G::m_Button)
        .Field("m_Highlight", &G::m_Highlight)
        .Field("m_NewHeroPart", &G::m_NewHeroPart)
        .Field("m_CardHeroSmallCard", &G::m_CardHeroSmallCard)
        .Field("m_HeroUnlockText", &G::m_HeroUnlockText)
        .Field("m_ProgressPart", &G::m_ProgressPart)
        .Field("m_ProgressBar", &G::m_ProgressBar)
        .Field("m_ProgressText", &G::m_ProgressText)
        .Field("m_Amount", &G::m_Amount);
}

// Each of these services may be absent, so the methods that use them test the references first.
void BonusCrateHeroRewardGui::Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                        Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

// Yields a default Progress when the search isn't for a hero card or carries no hero. Otherwise it
// pairs the cards owned with the cards needed for the hero's next step.
BonusCrateHeroRewardGui::Progress BonusCrateHeroRewardGui::ProgressOf(const SearchForItem& search) {
    const auto* heroCard = dynamic_cast<const SearchForHeroCard*>(&search);
    if (!heroCard || !heroCard->hero()) return {};
    const Hero& hero = *heroCard->hero();
    // The locked state is tested first, so a locked hero counts towards its unlock. A hero at max
    // tier counts towards the ascension conversion ratio, or gets -1 without an ascension item,
    // which InitializeSearch treats as no target. Other heroes count towards their next tier.
    const int32_t needed = hero.isLockedHero() ? hero.cardsForUnlock()
                           : hero.isMaxTier()  ? (hero.items().ascension ? hero.ascension().conversionRatio() : -1)
                                               : hero.cardsForNextTier();
    return {hero.currentCards(), needed};
}

// Counts the cards already owned together with the reward: with 30 owned and 50 needed, an amount
// of 20 unlocks the hero and 19 doesn't. A hero that is already unlocked gives false.
bool BonusCrateHeroRewardGui::Unlocks(const Hero& hero, int32_t amount) {
    return hero.isLockedHero() && hero.currentCards() + amount >= hero.cardsForUnlock();
}

// A null hero returns before any widget is touched, and OnClicked then does nothing.
void BonusCrateHeroRewardGui::Initialize(Engine::Ref<Hero> hero, int32_t amount) {
    m_Hero = std::move(hero);
    if (!m_Hero) return;
    if (m_Button) m_Button->SetEnabled(true);
    if (m_NewHeroPart) m_NewHeroPart->SetActive(m_Hero->isEventUnlockedHero());
    InitializeSearch();
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Hero.get());
    const bool unlocks = Unlocks(*m_Hero, amount);
    // The text is cleared when the reward doesn't unlock the hero, so a reused entry doesn't keep
    // the label of the previous one. It's also empty without a localization module.
    if (m_HeroUnlockText)
        m_HeroUnlockText->SetText(unlocks && m_Localization ? m_Localization->Localize("ID_Unlock") : "");
    if (m_Amount) {
        m_Amount->SetColor(unlocks ? KelvoColors::greenHeroUnlock() : KelvoColors::white());
        m_Amount->SetText(NumberFormatting::Format(amount));
    }
    // Initialize can run several times before BeforeHide; the flag keeps the handler from being
    // added more than once.
    if (m_Button && !m_ButtonInitialized) {
        m_Button->onClick.Add(this, &BonusCrateHeroRewardGui::OnClicked);
        m_ButtonInitialized = true;
    }
}

// Needs a non-null m_Hero, which Initialize has checked before calling.
void BonusCrateHeroRewardGui::InitializeSearch() {
    // The order of the tests matters: the searched item is read only once a manager exists and
    // reports an active search.
    const bool searched = m_ShortcutLocationManager && m_ShortcutLocationManager->isSearchingForSomething() &&
                          m_ShortcutLocationManager->searchForItem()->id() == m_Hero->heroId();
    // Both parts are set on every call, so they also switch off when an entry is reused for a hero
    // nobody is searching for.
    if (m_Highlight) m_Highlight->SetActive(searched);
    if (m_ProgressPart) m_ProgressPart->SetActive(searched);
    if (!searched) return;
    const Progress progress = ProgressOf(*m_ShortcutLocationManager->searchForItem());
    // A search for no card count of its own leaves the bar empty rather than dividing by nothing.
    const float fill =
        progress.needed < 1
            ? 0.0f
            : std::clamp(static_cast<float>(progress.current) / static_cast<float>(progress.needed), 0.0f, 1.0f);
    // The fill is clamped but the text isn't: 30 of 40 cards fills 0.75, while 50 of 40 fills the
    // bar completely and the text still gives both real counts.
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(fill);
    if (m_ProgressText)
        m_ProgressText->SetText(progress.needed < 1 ? std::string()
                                                    : NumberFormatting::Format(progress.current) + " / " +
                                                          NumberFormatting::Format(progress.needed));
}

// Opens the details of the stored hero, and needs the dialog cache to do so. Forget means the
// result of the opening isn't waited for here.
void BonusCrateHeroRewardGui::OnClicked() {
    if (!m_Hero || !m_DialogCache) return;
    OpenHeroFullDetail(RewardDetails::Of(m_DialogCache, m_GuiModule, m_Menu), m_Hero).Forget();
}

// Clearing the flag lets a later Initialize attach the handler again. A second call in a row finds
// it cleared and removes nothing.
void BonusCrateHeroRewardGui::BeforeHide() {
    if (m_Button && m_ButtonInitialized) m_Button->onClick.Remove(this, &BonusCrateHeroRewardGui::OnClicked);
    m_ButtonInitialized = false;
}

}  // namespace Kelvo
