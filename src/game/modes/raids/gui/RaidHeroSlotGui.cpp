/*
 * Draws one raid slot, either the hero put in it or the restriction it still asks for. Initialize
 * can be called again and again on the same widget: each call swaps the slot, blanks the view to
 * its loading look and starts a routine that fills it in once the slot is initialized. The same
 * widget serves as a button when a callback is given and as a plain display when not. The click
 * connection and the highlight's tween are the two things that outlive a call, and BeforeHide and
 * OnDisable end them.
 */
#include "game/modes/raids/gui/RaidHeroSlotGui.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/raids/RaidSlot.h"
#include "game/modes/raids/gui/RaidGui.h"

namespace Kelvo {

KELVO_REGISTER(RaidHeroSlotGui);

void RaidHeroSlotGui::Describe(Engine::Type<RaidHeroSlotGui>& type) {
    using S = RaidHeroSlotGui;
    // The slot, the callback, the routine and the tween are left out here, as they are set while
    // the game runs.
    type.Name("Kelvo::RaidHeroSlotGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &S::m_RectTransform)
        .Field("m_Button", &S::m_Button)
        .Field("m_Highlight", &S::m_Highlight)
        .Field("m_EmptyPart", &S::m_EmptyPart)
        .Field("m_RestrictionBackground", &S::m_RestrictionBackground)
        .Field("m_RestrictionImage", &S::m_RestrictionImage)
        .Field("m_HeroImage", &S::m_HeroImage)
        .Field("m_TierPart", &S::m_TierPart)
        .Field("m_TierNumber", &S::m_TierNumber)
        .Field("m_AscensionPart", &S::m_AscensionPart)
        .Field("m_AscensionNumber", &S::m_AscensionNumber)
        .Field("m_UnlimitedRaids", &S::m_UnlimitedRaids)
        .Field("m_ClassIcon", &S::m_ClassIcon)
        .Field("m_PowerText", &S::m_PowerText)
        .Field("m_PromptText", &S::m_PromptText)
        .Field("m_Loading", &S::m_Loading);
}

namespace {

void Show(const Engine::Ref<Engine::Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

}  // namespace

// An empty callback makes the slot display only; animateSlot makes the highlight breathe.
void RaidHeroSlotGui::Initialize(Engine::Ref<RaidSlot> slotData, ShowHeroSelect showHeroSelect, bool animateSlot) {
    m_Slot = std::move(slotData);
    m_ShowHeroSelect = std::move(showHeroSelect);
    SetupRestrictions();
    RaidGui::SetHighlight(m_Highlight, m_HighlightBreath, animateSlot);
    // The exchange connects the click on the first call only, so a reused widget does not open the
    // selection several times for one tap. Without a button the flag stays untouched.
    if (m_Button && !std::exchange(m_ClickConnected, true))
        m_Button->onClick.Add(this, &RaidHeroSlotGui::OnButtonClicked);
    SetButton(static_cast<bool>(m_ShowHeroSelect));
}

// Asking for an active button has no effect while there is no callback to run.
void RaidHeroSlotGui::SetButton(bool active) {
    if (m_Button) m_Button->SetInteractable(active && m_ShowHeroSelect);
}

// The routine of the slot before is stopped first, or it could still draw over the new one. A null
// slot stays in the loading look.
void RaidHeroSlotGui::SetupRestrictions() {
    StopRoutine(m_SetUp);
    InitializeLoading();
    if (m_Slot) m_SetUp = StartRoutine(SetUp());
}

// A slot's type starts as Any, so drawing before it is initialized could show a restricted slot as
// open to anyone. A slot that is ready is drawn without waiting a frame.
Engine::Task<> RaidHeroSlotGui::SetUp() {
    while (!m_Slot->isInitialized()) co_await Engine::Wait::NextFrame();
    // A selected hero takes the place of the restriction, even in a slot that asks for one named
    // hero.
    if (const auto& hero = m_Slot->selectedHero())
        InitializeHero(*hero);
    else
        InitializeRestriction();
    if (m_Loading) m_Loading->SetActive(false);
}

// Everything the widget showed for its last slot is cleared, so nothing old is seen during the
// wait.
void RaidHeroSlotGui::InitializeLoading() {
    if (m_EmptyPart) m_EmptyPart->SetActive(true);
    if (m_Loading) m_Loading->SetActive(true);
    if (m_RestrictionBackground) m_RestrictionBackground->SetActive(false);
    ShowHeroMarks(nullptr);
    Show(m_RestrictionImage, false);
    Show(m_HeroImage, false);
    Show(m_ClassIcon, false);
    if (m_PowerText) m_PowerText->SetText(std::string());
    if (m_PromptText) m_PromptText->SetText(std::string());
}

// Sets each part on or off itself, as the loading look has just turned most of them the other way.
void RaidHeroSlotGui::InitializeHero(Hero& hero) {
    if (m_EmptyPart) m_EmptyPart->SetActive(false);
    if (m_RestrictionBackground) m_RestrictionBackground->SetActive(false);
    ShowHeroMarks(&hero);
    Show(m_RestrictionImage, false);
    Show(m_HeroImage, true);
    if (m_HeroImage) m_HeroImage->SetSprite(hero.cardSpriteName());
    Show(m_ClassIcon, true);
    if (m_ClassIcon) m_ClassIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(hero.classType()));
    if (m_PowerText) m_PowerText->SetText(Tarnwick::Core::NumberFormatting::Format(hero.totalPower()));
    if (m_PromptText) m_PromptText->SetText(hero.name());
}

// Null hides all the marks. The tier number then keeps its old text, which is unseen because its
// part is off.
void RaidHeroSlotGui::ShowHeroMarks(const Hero* hero) {
    if (m_TierPart) m_TierPart->SetActive(hero != nullptr);
    if (m_TierNumber && hero) m_TierNumber->SetText(Tarnwick::Core::NumberFormatting::Format(hero->tier()));
    // An index of 0 hides the ascension mark, so a hero shows it from 1 on.
    const int32_t ascension = hero ? hero->ascensionBoughtIndex() : 0;
    if (m_AscensionPart) m_AscensionPart->SetActive(ascension > 0);
    if (m_AscensionNumber) m_AscensionNumber->SetText(Tarnwick::Core::NumberFormatting::Format(ascension));
    if (m_UnlimitedRaids) m_UnlimitedRaids->SetActive(hero && hero->hasUnlimitedRaids());
}

void RaidHeroSlotGui::InitializeRestriction() {
    if (m_EmptyPart) m_EmptyPart->SetActive(true);
    ShowHeroMarks(nullptr);
    Show(m_ClassIcon, false);
    if (m_PowerText) m_PowerText->SetText(std::string());
    const RaidSlot& slot = *m_Slot;
    RestrictionPart(slot);
    // Without localization the prompt stays empty, as InitializeLoading left it.
    if (!m_PromptText || !m_Localization) return;
    // A hero slot whose hero is not in the roster has no name to show and falls back to the
    // general prompt.
    const bool heroSlot = slot.type() == RaidSlot::RaidSlotType::Hero && slot.hero();
    m_PromptText->SetText(heroSlot ? m_Localization->LocalizeFormat("ID_SelectHeroX", {slot.hero()->name()})
                                   : m_Localization->Localize("ID_SelectHero"));
}

// Faction, element and weapon class each show an icon, a named hero shows its card, and a slot for
// anyone shows neither. The background goes with faction, weapon class and hero, but not with an
// element.
void RaidHeroSlotGui::RestrictionPart(const RaidSlot& slot) {
    const RaidSlot::RaidSlotType type = slot.type();
    if (m_RestrictionBackground)
        m_RestrictionBackground->SetActive(type == RaidSlot::RaidSlotType::Faction ||
                                           type == RaidSlot::RaidSlotType::WeaponType ||
                                           type == RaidSlot::RaidSlotType::Hero);
    // Stays empty for a hero slot and for anyone, which is what hides the icon below.
    std::string sprite;
    switch (slot.type()) {
        case RaidSlot::RaidSlotType::Faction:
            sprite = FactionGui::GetIconSpriteName(slot.faction());
            break;
        case RaidSlot::RaidSlotType::DamageType:
            sprite = ElementTypeGui::GetIconSpriteName(slot.damageType());
            break;
        case RaidSlot::RaidSlotType::WeaponType:
            sprite = WeaponTypeGui::GetIconSpriteName(slot.weaponType());
            break;
        default:
            break;
    }
    Show(m_RestrictionImage, !sprite.empty());
    if (m_RestrictionImage && !sprite.empty()) m_RestrictionImage->SetSprite(sprite);
    const bool heroSlot = slot.type() == RaidSlot::RaidSlotType::Hero && slot.hero();
    // The wanted hero's card appears while the slot is still empty; the missing power, class icon
    // and marks tell it from a selected hero.
    Show(m_HeroImage, heroSlot);
    if (heroSlot && m_HeroImage) m_HeroImage->SetSprite(slot.hero()->cardSpriteName());
}

// The transform goes along so that the receiver can tell where the tapped slot stands.
void RaidHeroSlotGui::ClickSlot() {
    if (m_ShowHeroSelect && m_Slot) m_ShowHeroSelect(m_Slot, transform());
}

// The highlight's fade loops endlessly and would not end by itself, so it is stopped here.
void RaidHeroSlotGui::OnDisable() {
    RaidGui::SetHighlight(m_Highlight, m_HighlightBreath, false);
    if (m_Loading) m_Loading->SetActive(false);
}

// Resetting the flag lets the next Initialize connect the click again, and a second call does
// nothing.
void RaidHeroSlotGui::BeforeHide() {
    if (m_Button && std::exchange(m_ClickConnected, false)) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
