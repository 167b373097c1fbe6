/*
 * Shows one hero as a grid row and reports clicks on it to the owner. Initialize may run many
 * times on the same row, since rows are rented from a pool, so it sets each part on or off for the
 * new hero instead of relying on its earlier state. Locked heroes get the card count and its bar,
 * unlocked ones the level and a small bar. BeforeHide disconnects the button, and the next
 * Initialize connects it again.
 */
#include "game/menu/events/cycles/PrimaryEventCycleHeroRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(PrimaryEventCycleHeroRecord);

namespace {

using Format = Tarnwick::Core::NumberFormatting;
constexpr float kDamageSpacing = 15;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PrimaryEventCycleHeroRecord::Describe(Engine::Type<PrimaryEventCycleHeroRecord>& type) {
    using R = PrimaryEventCycleHeroRecord;
    type.Name("Kelvo::PrimaryEventCycleHeroRecord")
        .Base<Engine::Component>()
        .Field("m_NewHeroPart", &R::m_NewHeroPart)
        .Field("m_Button", &R::m_Button)
        .Field("m_HeroLevelPart", &R::m_HeroLevelPart)
        .Field("m_HeroLevel", &R::m_HeroLevel)
        .Field("m_HeroCardSimplified", &R::m_HeroCardSimplified)
        .Field("m_HeroName", &R::m_HeroName)
        .Field("m_Stars", &R::m_Stars)
        .Field("m_SmallProgressBar", &R::m_SmallProgressBar)
        .Field("m_DamageMultiplierPart", &R::m_DamageMultiplierPart)
        .Field("m_DamageMultiplierIcon", &R::m_DamageMultiplierIcon)
        .Field("m_DamageMultiplierText", &R::m_DamageMultiplierText)
        .Field("m_CardProgressPart", &R::m_CardProgressPart)
        .Field("m_CardProgressBar", &R::m_CardProgressBar)
        .Field("m_CardProgressText", &R::m_CardProgressText);
}

void PrimaryEventCycleHeroRecord::Initialize(Engine::Ref<Hero> hero, HeroClicked heroClicked) {
    // The hero and the callback are stored before the null check, so a row given no hero also
    // forgets its previous one, and a click on it does nothing.
    m_Hero = std::move(hero);
    m_HeroClicked = std::move(heroClicked);
    if (!m_Hero) return;
    const Hero& shown = *m_Hero;
    const bool locked = shown.isLockedHero();
    SetActive(m_NewHeroPart, shown.isEventUnlockedHero());
    SetActive(m_HeroLevelPart, !locked);
    // The text is left alone for a locked hero, because the part that holds it has just been
    // hidden.
    if (!locked && m_HeroLevel) m_HeroLevel->SetText(Format::Format(shown.level()));
    if (m_HeroCardSimplified) {
        m_HeroCardSimplified->Initialize(&shown);
        m_HeroCardSimplified->SetLocked(locked);
    }
    if (m_HeroName) m_HeroName->SetText(shown.name());
    for (const auto& star : m_Stars)
        if (star) star->InitializeStar(shown, true);
    ShowCardProgress(shown, locked);
    ShowDamage(shown);
    // The flag keeps one handler per row: two Initialize calls without a BeforeHide between them
    // still give one callback per click.
    if (m_Button && !m_ClickConnected) {
        m_Button->onClick.Add(this, &PrimaryEventCycleHeroRecord::OnButtonClicked);
        m_ClickConnected = true;
    }
}

// The two displays exclude each other: the card progress part is active while the hero is locked,
// the small bar while it is not.
void PrimaryEventCycleHeroRecord::ShowCardProgress(const Hero& hero, bool locked) {
    SetActive(m_CardProgressPart, locked);
    if (m_SmallProgressBar) {
        m_SmallProgressBar->gameObject().SetActive(!locked);
        m_SmallProgressBar->SetFillAmount(hero.cardsProgress());
    }
    if (!locked) return;
    const int32_t owned = hero.currentCards();
    const int32_t needed = hero.cardsForUnlock();
    if (m_CardProgressBar) {
        m_CardProgressBar->SetFillAmount(hero.cardsProgress());
        // The bar turns green once the cards suffice: 30 of 50 keeps the normal bar, 50 of 50
        // takes the green one.
        m_CardProgressBar->SetSprite(owned < needed ? HeroSelectRecord::kCardBar : HeroSelectRecord::kCardBarGreen);
    }
    if (m_CardProgressText) m_CardProgressText->SetText(Format::Format(owned) + " / " + Format::Format(needed));
}

void PrimaryEventCycleHeroRecord::ShowDamage(const Hero& hero) {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    const auto& cycle = data ? data->primaryCycle() : nullptr;
    // Without a cycle the bonus is 0, which fails the test below and hides the part.
    const float bonus = cycle ? cycle->GetHeroBonus(hero) : 0.0f;
    // The bonus is a multiplier, so 1 means no change and is not shown, while 1.25 is.
    const bool shown = bonus > 1.0f;
    // Set before the early return, so that a reused row does not keep the badge of its previous
    // hero.
    SetActive(m_DamageMultiplierPart, shown);
    if (!shown || !m_DamageMultiplierText || !m_DamageMultiplierIcon || !m_Localization) return;
    Tarnwick::Core::GuiTools::CenterIconAndAmount(
        *m_DamageMultiplierIcon, *m_DamageMultiplierText,
        m_Localization->LocalizeFormat("ID_XDamageUpper", {Format::FormatRoundTwoDecimals(bonus)}), kDamageSpacing);
}

void PrimaryEventCycleHeroRecord::BeforeHide() {
    if (m_Button && m_ClickConnected) m_Button->onClick.Remove(this, &PrimaryEventCycleHeroRecord::OnButtonClicked);
    // Clearing the flag lets the next Initialize connect the button again.
    m_ClickConnected = false;
}

void PrimaryEventCycleHeroRecord::OnButtonClicked() {
    // Calling an empty std::function would throw, so the callback is tested as well as the hero.
    if (m_HeroClicked && m_Hero) m_HeroClicked(m_Hero);
}

}  // namespace Kelvo
