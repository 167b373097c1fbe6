/*
 * Fills two hero widgets from game data: a team slot and a record of the hero selection.
 * Initialize fills a slot: it clears what the last fill left, picks a closed, empty or filled
 * look, adds the hero's power to the caller's totals, and sends taps to the callback from
 * AddReferences. InitializeHero fills a record and keeps the hero and callback that its tap will
 * use. Both take the element bonus from HeroPowerAgainst. Both can be refilled while on screen, so
 * each look has to undo the others. BeforeHide disconnects the click and ends the tweens, and it
 * also runs on destruction.
 */
#include "game/modes/campaign/team/MissionHeroGUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/power/HeroPower.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/records/FlashTween.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/team/HeroSlotRestrictionsGui.h"

namespace Kelvo {

KELVO_REGISTER(MissionHeroGUI);
KELVO_REGISTER(MissionOverlayHeroGui);

using Tarnwick::Core::NumberFormatting;

using GuiParts::SetActive;
using GuiParts::SetText;

namespace {

// Only the vertical position changes: x is read back from the rect, so the layout's horizontal
// place is kept. A missing text, or one without a RectTransform, is left alone.
void SetY(const Engine::Ref<Engine::Text>& text, float y) {
    if (!text) return;
    if (auto rect = text->gameObject().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void SetHeight(const Engine::Ref<Engine::Image>& image, float height) {
    if (!image) return;
    if (auto rect = image->gameObject().GetComponent<Engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Without a localization module the label goes blank rather than showing the raw id.
std::string Translate(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization, const char* id) {
    return localization ? localization->Localize(id) : std::string();
}

// An event's damage bonus for the hero in the mode, as "x1.5 DAMAGE"; hidden while no event boosts the hero.
void ShowEventBonusDamage(const Engine::Ref<Engine::GameObject>& part, const Engine::Ref<Engine::Text>& text,
                          const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization, float multiplier) {
    // The comparison is strict, so a neutral multiplier of 1.0 hides the part. The text is written
    // only while boosted; otherwise the old text stays and hiding is left to the part.
    const bool boosted = multiplier > 1.0f;
    SetActive(part, boosted);
    if (boosted && localization)
        SetText(text, localization->LocalizeFormat("ID_EventBonusDamageX",
                                                   {NumberFormatting::FormatFloatRound1(multiplier)}));
}

const char* PassiveSkillSprite(PassiveSkill::State state) {
    switch (state) {
        case PassiveSkill::State::Active:
            return "kelvo-menu-skill-icon-active";
        case PassiveSkill::State::Suspended:
            return "kelvo-menu-skill-icon-suspended";
        // Any state besides the two above lands here, so a state added to the enum later shows the
        // inactive icon until it gets its own case.
        default:
            return "kelvo-menu-skill-icon-inactive";
    }
}

// The hero comes by reference, so callers check for an empty one first; both do so by calling this
// only in their branch for a present hero.
void ShowCard(const Engine::Ref<Engine::Image>& portrait, const Engine::Ref<Engine::Text>& name, Hero& hero) {
    if (portrait) portrait->SetSprite(hero.cardSpriteName());
    if (name) name->SetText(hero.name());
}

}  // namespace

// One enemy of the hero's damage type is enough for a match. The float in each pair is not read,
// so it neither weights nor scales the bonus. An empty enemy list gives no match and a bonus of 0.
HeroPowerAgainst HeroPowerAgainst::Of(Hero& hero, const std::vector<std::pair<float, ElementType>>& enemies) {
    HeroPowerAgainst result;
    result.matches = std::any_of(enemies.begin(), enemies.end(),
                                 [&](const auto& enemy) { return enemy.second == hero.damageType(); });
    result.power = hero.totalPower();
    // The bonus is kept apart from power and never added to it here, because the widgets show and
    // total the two separately. The slot places its power text by the size of the bonus, the
    // record by matches.
    result.bonus = result.matches ? HeroPower::GetBonusPowerFor(result.power) : 0;
    return result;
}

// Ties each part of the slot to its name. State the code makes or receives itself, such as the
// tweens, the callback and m_ClickConnected, is not listed.
void MissionHeroGUI::Describe(Engine::Type<MissionHeroGUI>& type) {
    type.Name("Kelvo::MissionHeroGUI")
        .Base<Engine::Component>()
        .Field("m_LeaderPart", &MissionHeroGUI::m_LeaderPart)
        .Field("m_Background", &MissionHeroGUI::m_Background)
        .Field("m_SelectHeroButton", &MissionHeroGUI::m_SelectHeroButton)
        .Field("m_SelectingHighlight", &MissionHeroGUI::m_SelectingHighlight)
        .Field("m_Flash", &MissionHeroGUI::m_Flash)
        .Field("m_HeroSlotRestrictionsGui", &MissionHeroGUI::m_HeroSlotRestrictionsGui)
        .Field("m_CardHeroSmallCard", &MissionHeroGUI::m_CardHeroSmallCard)
        .Field("m_CardPortrait", &MissionHeroGUI::m_CardPortrait)
        .Field("m_CardName", &MissionHeroGUI::m_CardName)
        .Field("m_EmptyLookPart", &MissionHeroGUI::m_EmptyLookPart)
        .Field("m_PassiveSkillIcon", &MissionHeroGUI::m_PassiveSkillIcon)
        .Field("m_TierPart", &MissionHeroGUI::m_TierPart)
        .Field("m_TierNumber", &MissionHeroGUI::m_TierNumber)
        .Field("m_AscensionPart", &MissionHeroGUI::m_AscensionPart)
        .Field("m_AscensionNumber", &MissionHeroGUI::m_AscensionNumber)
        .Field("m_ClassIcon", &MissionHeroGUI::m_ClassIcon)
        .Field("m_HeroPower", &MissionHeroGUI::m_HeroPower)
        .Field("m_BonusPower", &MissionHeroGUI::m_BonusPower)
        .Field("m_SelectHero", &MissionHeroGUI::m_SelectHero)
        .Field("m_EventBonusDamagePart", &MissionHeroGUI::m_EventBonusDamagePart)
        .Field("m_EventBonusDamageText", &MissionHeroGUI::m_EventBonusDamageText);
}

// The two power references are added to, not set, so a caller can pass the same pair to every slot
// of a team and must zero them before the first. With power at 500, a hero of 300 leaves 800; an
// empty or closed slot leaves both totals unchanged.
bool MissionHeroGUI::Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                                Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay,
                                int32_t& power, int32_t& bonusPower,
                                const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                                const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill,
                                GameModesGui::GameMode gameMode, bool animateHighlight) {
    // Ends a flash still running for the previous content, so the returned value and the visible
    // flash both belong to this fill.
    StopFlash();
    if (animateHighlight)
        AnimateHighlight();
    else
        StopHighlight();
    // Cleared before the early return, so hero() is empty for closed and empty slots alike.
    m_Hero = {};
    // No weapon type means the slot is closed: a hero passed along with it is ignored and adds
    // nothing to the totals. ShowStamina still gets an empty hero, so a derived slot can clear
    // what it showed before.
    if (weaponType == WeaponType::None) {
        if (m_SelectHeroButton) m_SelectHeroButton->SetInteractable(false);
        InitializeNotClickAble();
        ShowStamina({});
        return false;
    }
    SetLeaderFrame(isLeader);
    bool flashed = false;
    if (hero) {
        m_Hero = hero;
        const HeroPowerAgainst against = HeroPowerAgainst::Of(*hero, enemyProbabilities);
        power += against.power;
        bonusPower += against.bonus;
        InitializeHero(hero, against.bonus, equippedHeroes, showPassiveSkill, gameMode);
        // Heroes are compared by id, so a different object for the same hero still counts. The
        // flash needs both the selected hero in this slot and an element match; without a selected
        // hero no slot flashes.
        if (selectedHero && selectedHero->heroId() == hero->heroId() && against.matches) {
            Animate(delay);
            flashed = true;
        }
    } else {
        InitializeEmpty(weaponType, tier, element, faction);
    }
    ShowStamina(hero);
    // The callback is tested at fill time, so AddReferences has to come before Initialize for the
    // slot to be tappable.
    if (m_SelectHeroButton) m_SelectHeroButton->SetInteractable(static_cast<bool>(m_OpenSelectHeroOverlay));
    // The exchange returns the old flag and sets it, so the handler is added on the first fill
    // only. Without it, a slot filled three times would run its callback three times per tap.
    if (m_SelectHeroButton && !std::exchange(m_ClickConnected, true))
        m_SelectHeroButton->onClick.Add(this, &MissionHeroGUI::OnButtonClicked);
    return flashed;
}

// The slot passes itself along, so an owner that gives several slots the same callback can tell
// which one was tapped.
void MissionHeroGUI::OnButtonClicked() {
    if (m_OpenSelectHeroOverlay) m_OpenSelectHeroOverlay(Engine::Ref<MissionHeroGUI>(this));
}

// Needs a non-empty hero, which Initialize has checked. It shows again every part that
// HideHeroParts may have hidden, since the same slot goes from empty to filled and back.
void MissionHeroGUI::InitializeHero(const Engine::Ref<Hero>& hero, int32_t bonusPower,
                                    const std::vector<Engine::Ref<Hero>>& equippedHeroes, bool showPassiveSkill,
                                    GameModesGui::GameMode gameMode) {
    if (m_HeroSlotRestrictionsGui) m_HeroSlotRestrictionsGui->HideRestrictions();
    SetActive(m_CardHeroSmallCard, true);
    ShowCard(m_CardPortrait, m_CardName, *hero);
    SetActive(m_EmptyLookPart, false);
    // The icon's state depends on the whole team through equippedHeroes, so it is right only for
    // the team passed in this call; a change in another slot calls for a refill here too.
    SetActive(m_PassiveSkillIcon, showPassiveSkill && hero->hasPassiveSkill());
    if (showPassiveSkill && hero->hasPassiveSkill() && m_PassiveSkillIcon) {
        m_PassiveSkillIcon->SetSprite(PassiveSkillSprite(hero->passiveSkill().GetState(equippedHeroes)));
    }
    SetActive(m_TierPart, true);
    SetText(m_TierNumber, NumberFormatting::Format(hero->tier()));
    // An index of 0 means nothing to show and hides the part; from 1 on the number is visible.
    SetActive(m_AscensionPart, hero->ascensionBoughtIndex() > 0);
    SetText(m_AscensionNumber, NumberFormatting::Format(hero->ascensionBoughtIndex()));
    SetActive(m_ClassIcon, true);
    if (m_ClassIcon) {
        m_ClassIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(hero->classType()));
    }
    SetText(m_HeroPower, NumberFormatting::Format(hero->totalPower()));
    // With a bonus to show, the power text moves by 12 units, from -89 to -77, to share the space
    // with the bonus text. This test and the one for the bonus text below split at the same value,
    // so a bonus of 0 gives -89 and a blank bonus.
    SetY(m_HeroPower, bonusPower < 1 ? -89.0f : -77.0f);
    SetText(m_BonusPower, bonusPower >= 1 ? NumberFormatting::FormatSigned(bonusPower) : std::string());
    SetText(m_SelectHero, "");
    ShowEventBonusDamage(m_EventBonusDamagePart, m_EventBonusDamageText, m_Localization,
                         hero->GetShotDamageMultiplier(gameMode));
}

// Alpha, sprite and height are set together, so a slot once dimmed to 0.5 returns to full alpha
// when SetLeaderFrame runs on the next fill.
void MissionHeroGUI::SetFrame(float alpha, const char* sprite, float height) {
    if (!m_Background) return;
    m_Background->SetAlpha(alpha);
    m_Background->SetSprite(sprite);
    SetHeight(m_Background, height);
}

void MissionHeroGUI::SetLeaderFrame(bool isLeader) {
    SetActive(m_LeaderPart, isLeader);
    SetFrame(1, isLeader ? "kelvo-menu-hero-slot-leader" : "kelvo-menu-hero-slot",
             isLeader ? kLeaderFrameHeight : kWingmanFrameHeight);
    // The highlight is 31 units taller than its frame in both cases (307 against 276, 289 against
    // 258), so these numbers have to change along with the frame height constants.
    SetHeight(m_SelectingHighlight, isLeader ? 307.0f : 289.0f);
}

// Shared by the empty and the closed look. A part newly shown by InitializeHero belongs here as
// well, or it stays visible after the hero leaves the slot.
void MissionHeroGUI::HideHeroParts() {
    SetActive(m_CardHeroSmallCard, false);
    SetActive(m_PassiveSkillIcon, false);
    SetActive(m_TierPart, false);
    SetActive(m_AscensionPart, false);
    SetActive(m_ClassIcon, false);
    SetText(m_HeroPower, "");
    SetText(m_BonusPower, "");
    SetActive(m_EventBonusDamagePart, false);
}

// Sets only the content. The frame comes from SetLeaderFrame, which Initialize calls beforehand,
// so an empty leader slot still looks like one.
void MissionHeroGUI::InitializeEmpty(WeaponType weaponType, int32_t tier, ElementType element, Faction faction) {
    if (m_HeroSlotRestrictionsGui)
        m_HeroSlotRestrictionsGui->InitializeRestrictions(weaponType, tier, element, faction);
    HideHeroParts();
    SetActive(m_EmptyLookPart, true);
    SetText(m_SelectHero, Translate(m_Localization, "ID_SelectHero"));
}

// Sets its own frame instead of calling SetLeaderFrame, so a closed slot has the wingman size and
// no leader mark whatever isLeader says.
void MissionHeroGUI::InitializeNotClickAble() {
    SetActive(m_LeaderPart, false);
    SetFrame(0.5f, "kelvo-menu-hero-slot", kWingmanFrameHeight);
    if (m_HeroSlotRestrictionsGui) m_HeroSlotRestrictionsGui->HideRestrictions();
    HideHeroParts();
    SetActive(m_EmptyLookPart, false);
    SetText(m_SelectHero, "");
}

// The old tween is killed first, because two tweens would otherwise drive the same alpha. Alpha
// then starts from 1, so each pulse begins at full strength.
void MissionHeroGUI::AnimateHighlight() {
    if (!m_SelectingHighlight) return;
    if (m_Tween) m_Tween.Kill();
    m_SelectingHighlight->gameObject().SetActive(true);
    m_SelectingHighlight->SetAlpha(1);
    // With -1 loops the pulse has no end of its own and runs until StopHighlight kills it.
    m_Tween =
        Engine::UiTweens::Fade(*m_SelectingHighlight, 0.5f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

// A killed tween leaves alpha wherever the pulse was, so it is put back to 1 before the highlight
// is hidden. Calling this with no pulse running does no harm.
void MissionHeroGUI::StopHighlight() {
    if (m_Tween) m_Tween.Kill();
    m_Tween = {};
    if (!m_SelectingHighlight) return;
    m_SelectingHighlight->SetAlpha(1);
    m_SelectingHighlight->gameObject().SetActive(false);
}

// Can also be called by an owner to flash the slot without refilling it. A second call replaces
// the running flash, delay included, rather than adding to it.
void MissionHeroGUI::Animate(float delay) {
    StopFlash();
    if (!m_Flash) return;
    PlayFlash(this, m_Flash, delay, m_FlashTween);
}

// The flash image rests at alpha 0 and is not deactivated, so ending a flash midway has to reset
// its alpha or a tint would stay over the slot.
void MissionHeroGUI::StopFlash() {
    if (m_FlashTween) m_FlashTween.Kill();
    m_FlashTween = {};
    if (m_Flash) m_Flash->SetAlpha(0);
}

// Can run twice, once on hiding and again on destruction: the exchange lets only the first call
// remove the handler. The next Initialize connects it again.
void MissionHeroGUI::BeforeHide() {
    if (m_SelectHeroButton && std::exchange(m_ClickConnected, false))
        m_SelectHeroButton->onClick.Remove(this, &MissionHeroGUI::OnButtonClicked);
    StopHighlight();
    StopFlash();
    ReleaseStamina();
}

void MissionOverlayHeroGui::Describe(Engine::Type<MissionOverlayHeroGui>& type) {
    type.Name("Kelvo::MissionOverlayHeroGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &MissionOverlayHeroGui::m_RectTransform)
        .Field("m_Button", &MissionOverlayHeroGui::m_Button)
        .Field("m_Highlight", &MissionOverlayHeroGui::m_Highlight)
        .Field("m_CanvasGroup", &MissionOverlayHeroGui::m_CanvasGroup)
        .Field("m_AdditionalCanvasGroup", &MissionOverlayHeroGui::m_AdditionalCanvasGroup)
        .Field("m_EmptyCard", &MissionOverlayHeroGui::m_EmptyCard)
        .Field("m_EmptyText", &MissionOverlayHeroGui::m_EmptyText)
        .Field("m_CardHeroSmallCard", &MissionOverlayHeroGui::m_CardHeroSmallCard)
        .Field("m_CardPortrait", &MissionOverlayHeroGui::m_CardPortrait)
        .Field("m_CardName", &MissionOverlayHeroGui::m_CardName)
        .Field("m_HeroStatusPart", &MissionOverlayHeroGui::m_HeroStatusPart)
        .Field("m_HeroStatusRedOverlay", &MissionOverlayHeroGui::m_HeroStatusRedOverlay)
        .Field("m_HeroStatusBackground", &MissionOverlayHeroGui::m_HeroStatusBackground)
        .Field("m_HeroStatus", &MissionOverlayHeroGui::m_HeroStatus)
        .Field("m_UnlimitedRaid", &MissionOverlayHeroGui::m_UnlimitedRaid)
        .Field("m_ClassIcon", &MissionOverlayHeroGui::m_ClassIcon)
        .Field("m_HeroPower", &MissionOverlayHeroGui::m_HeroPower)
        .Field("m_HeroBonusPower", &MissionOverlayHeroGui::m_HeroBonusPower)
        .Field("m_EventBonusDamagePart", &MissionOverlayHeroGui::m_EventBonusDamagePart)
        .Field("m_EventBonusDamageText", &MissionOverlayHeroGui::m_EventBonusDamageText)
        .Field("m_TierPart", &MissionOverlayHeroGui::m_TierPart)
        .Field("m_TierNumber", &MissionOverlayHeroGui::m_TierNumber)
        .Field("m_AscensionPart", &MissionOverlayHeroGui::m_AscensionPart)
        .Field("m_AscensionNumber", &MissionOverlayHeroGui::m_AscensionNumber)
        .Field("m_HeroUnlockedPart", &MissionOverlayHeroGui::m_HeroUnlockedPart);
}

void MissionOverlayHeroGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
}

// An empty heroToShow makes the empty record, whose tap passes an empty hero to the callback. Each
// part set in one branch is reset in the other, since a record can be reused for another hero.
void MissionOverlayHeroGui::InitializeHero(const Engine::Ref<Hero>& heroToShow, SelectHero selectHero,
                                           const MissionHeroGUI::Enemies& enemies, GameModesGui::GameMode gameMode,
                                           bool ignoreUsedStatus, bool isLowTier) {
    // Stored before SetSelectable, which reads m_Hero and would otherwise dim the record by the
    // previous hero.
    m_Hero = heroToShow;
    m_SelectHero = std::move(selectHero);
    const bool unlockable = heroToShow && heroToShow->canBeUnlocked();
    SetSelectable(isLowTier);
    SetHighlightAnimation(unlockable);
    SetActive(m_HeroUnlockedPart, unlockable);
    SetActive(m_EmptyCard, !heroToShow);
    SetActive(m_EmptyText, !heroToShow);
    SetActive(m_CardHeroSmallCard, static_cast<bool>(heroToShow));
    if (heroToShow) {
        ShowCard(m_CardPortrait, m_CardName, *heroToShow);
        SetStatus(heroToShow->heroRaidStatus(), ignoreUsedStatus);
        SetActive(m_TierPart, true);
        SetText(m_TierNumber, NumberFormatting::Format(heroToShow->tier()));
        PlaceTier(*heroToShow);
        SetActive(m_AscensionPart, heroToShow->ascensionBoughtIndex() > 0);
        SetText(m_AscensionNumber, NumberFormatting::Format(heroToShow->ascensionBoughtIndex()));
        SetActive(m_UnlimitedRaid, gameMode == GameModesGui::GameMode::Raid && heroToShow->hasUnlimitedRaids());
        SetActive(m_ClassIcon, true);
        if (m_ClassIcon) {
            m_ClassIcon->SetSprite(WeaponTypeGui::GetIconSpriteName(heroToShow->classType()));
        }
        const HeroPowerAgainst against = HeroPowerAgainst::Of(*heroToShow, enemies);
        SetText(m_HeroPower, NumberFormatting::Format(against.power));
        // The power text sits at 12 when the bonus text is shown and at 0 when it stands alone.
        SetY(m_HeroPower, against.matches ? 12.0f : 0.0f);
        SetText(m_HeroBonusPower, against.matches ? NumberFormatting::FormatSigned(against.bonus) : std::string());
        ShowEventBonusDamage(m_EventBonusDamagePart, m_EventBonusDamageText, m_Localization,
                             heroToShow->GetShotDamageMultiplier(gameMode));
    } else {
        SetStatus(RaidStatus::None, ignoreUsedStatus);
        SetActive(m_TierPart, false);
        SetActive(m_AscensionPart, false);
        SetActive(m_UnlimitedRaid, false);
        SetActive(m_ClassIcon, false);
        SetText(m_HeroPower, "");
        SetText(m_HeroBonusPower, "");
        SetActive(m_EventBonusDamagePart, false);
    }
    // Called for the empty record too, and after m_Hero is set, so an override can read hero() and
    // has to handle an empty one.
    ShowStamina(gameMode);
    if (m_Button && !std::exchange(m_ClickConnected, true))
        m_Button->onClick.Add(this, &MissionOverlayHeroGui::OnButtonClicked);
}

void MissionOverlayHeroGui::OnButtonClicked() {
    if (m_SelectHero) m_SelectHero(m_Hero);
}

// Raises the button's event instead of calling OnButtonClicked, so other listeners on the button
// run as well.
void MissionOverlayHeroGui::PlayClicked() {
    if (m_Button) m_Button->onClick.Raise();
}

// Too few cards means a locked hero that cannot be unlocked yet; it dims both groups to 0.5. A low
// tier dims only the main group and leaves the additional one at 1. Only alpha changes, so a
// dimmed record still passes its tap to the callback.
void MissionOverlayHeroGui::SetSelectable(bool isLowTier) {
    const bool tooFewCards = m_Hero && m_Hero->isLockedHero() && !m_Hero->canBeUnlocked();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(tooFewCards || isLowTier ? 0.5f : 1.0f);
    if (m_AdditionalCanvasGroup) m_AdditionalCanvasGroup->SetAlpha(tooFewCards ? 0.5f : 1.0f);
}

// Works on the state after ShownStatus, so a used hero with ignoreUsedStatus set shows no status
// at all. Past the early return, whatever is not OnRaid gets the red colour and the used label.
void MissionOverlayHeroGui::SetStatus(RaidStatus status, bool ignoreUsedStatus) {
    const RaidStatus shown = ShownStatus(status, ignoreUsedStatus);
    SetActive(m_HeroStatusPart, shown != RaidStatus::None);
    SetActive(m_HeroStatusRedOverlay, shown == RaidStatus::Used);
    if (shown == RaidStatus::None) return;
    if (m_HeroStatusBackground)
        m_HeroStatusBackground->SetColor(shown == RaidStatus::OnRaid ? KelvoColors::azureOnRaid()
                                                                     : KelvoColors::redUsed());
    SetText(m_HeroStatus, Translate(m_Localization, shown == RaidStatus::OnRaid ? "ID_StateOnRaid" : "ID_StateUsed"));
}

// Runs on every fill, with false as well as true, because a reused record may still be pulsing for
// its previous hero.
void MissionOverlayHeroGui::SetHighlightAnimation(bool play) { PlayBlink(m_Highlight.get(), m_HighlightTween, play); }

// Can be called on its own to stop taps while the highlight keeps pulsing; a later InitializeHero
// connects the click again.
void MissionOverlayHeroGui::Unhook() {
    if (m_Button && std::exchange(m_ClickConnected, false))
        m_Button->onClick.Remove(this, &MissionOverlayHeroGui::OnButtonClicked);
}

// An override has to call this version too, or the pulse keeps running and the button keeps its
// handler. OnDestroy comes through here as well.
void MissionOverlayHeroGui::BeforeHide() {
    if (m_HighlightTween) m_HighlightTween.Kill();
    m_HighlightTween = {};
    Unhook();
}

}  // namespace Kelvo
