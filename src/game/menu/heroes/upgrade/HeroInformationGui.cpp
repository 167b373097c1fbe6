/*
 * Fills three hero panels. `HeroInformationGui` shows name, tags, stars and card progress, towards
 * the next tier or, at the highest tier, towards ascension; `HeroLockedGui` shows how many cards a
 * locked hero still needs and offers to find them or to unlock; `HeroInfoGui` shows just two
 * texts. Each `Initialize` can be called again for another hero, so it sets parts both on and off.
 * In the first panel it also chooses `m_TabToShow`, which `OpenDetails` reads on a later press.
 */
#include "game/menu/heroes/upgrade/HeroInformationGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/ascension/AscensionGui.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroInformationGui);
KELVO_REGISTER(HeroLockedGui);
KELVO_REGISTER(HeroInfoGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;

// Without a localization module the id itself is shown, so the text is never left blank for want
// of one.
std::string Localize(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization, const std::string& id) {
    return localization ? localization->Localize(id) : id;
}
}  // namespace

void HeroInformationGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Ref<HeroManager> heroManager,
                                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                   Engine::Optional<Engine::Ref<AscensionManager>> ascensionManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager);
    m_GuiModule = std::move(guiModule);
    m_AscensionManager = std::move(ascensionManager.value);
    if (menu.value) m_HeroDetailsDialog = menu.value->Reference<HeroDetailDialog>();
}

void HeroInformationGui::FirstInitialize() {
    // Panels without a button never get a handler; removing one in `OnDestroy` needs no such
    // check.
    if (m_HasButton && m_HeroCardButton) m_HeroCardButton->onClick.Add(this, &HeroInformationGui::OnHeroCardClicked);
}

void HeroInformationGui::OnDestroy() {
    if (m_HeroCardButton) m_HeroCardButton->onClick.RemoveAll(this);
}

Engine::Task<> HeroInformationGui::OpenDetails() {
    // Works on the hero manager's current hero, not on the one last given to `Initialize`. A
    // locked hero has no details to open.
    const auto hero = m_HeroManager->heroToShow();
    if (!hero || hero->isLockedHero()) co_return;
    if (!co_await hero->PreDownloadGuiAssets()) co_return;
    const auto dialog = m_HeroDetailsDialog ? co_await m_HeroDetailsDialog->GetValueAsync() : nullptr;
    if (!dialog) co_return;
    // A negative tab means no preference and opens the dialog plainly; 0 and 1 open it on the
    // evolve or the ascension tab.
    if (m_TabToShow < 0)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    else
        dialog->ShowDialog(m_TabToShow);
}

void HeroInformationGui::SetProgress(float progress, const std::string& text) {
    if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
    if (m_CardProgressText) m_CardProgressText->SetText(text);
}

// The order is fixed as damage type, weapon type, faction, and callers match it to their tag
// records by index. Only the first takes the hero's colour, made fully opaque, and goes without a
// border; the other two are white with one. The unlock dialog uses this list too.
std::array<HeroInformationGui::Tag, 3> HeroInformationGui::TagsOf(const Hero& hero) {
    return {{{hero.damageTypeColor().WithAlpha(1), hero.damageTypeIconSpriteName(), hero.damageTypeName(), false},
             {KelvoColors::white(), hero.weaponTypeIconSpriteName(), hero.weaponTypeName(), true},
             {KelvoColors::white(), hero.factionIconSpriteName(), hero.factionName(), true}}};
}

void HeroInformationGui::Initialize(const Engine::Ref<Hero>& hero) {
    // Reset before anything else, so that a tab chosen for the previous hero does not carry over,
    // not even when there is no hero now.
    m_TabToShow = -1;
    if (!hero) return;
    Hero& shown = *hero;
    const bool locked = shown.isLockedHero();
    if (m_HeroName) m_HeroName->SetText(shown.name());
    const auto tags = TagsOf(shown);
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) {
            m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
            // Puts the tag straight into its final look; the unlock dialog animates the same
            // records instead.
            m_Tags[i]->ShowEnd();
        }
    // Only the lower edge changes, x is kept. Being locked decides first: 189 with or without a
    // button, otherwise 0 with a button and 121 without.
    if (m_HeroCardShadow)
        m_HeroCardShadow->SetOffsetMin({m_HeroCardShadow->offsetMin().x, locked ? 189.f : m_HasButton ? 0.f : 121.f});
    for (const auto& star : m_Stars)
        if (star) star->InitializeStar(shown, true);
    if (m_CardProgressPart) m_CardProgressPart->SetActive(!locked);
    if (!locked) {
        // At the highest tier there is nothing left to evolve to, so the same progress bar and
        // button serve ascension instead.
        if (shown.isMaxTier())
            InitializeAscension(shown);
        else
            InitializeEvolve(shown);
    }
    // Everything below belongs to the button; a panel without one leaves those parts as they are.
    if (!m_HasButton) return;
    if (m_ButtonNotification)
        m_ButtonNotification->SetActive(
            !locked && (shown.hasHeroEvolveNotification() || shown.hasHeroCardConversionNotification() ||
                        shown.hasHeroAscensionNotification() || shown.hasCatalystLabTutorialNotification()));
    if (m_HeroCardButton) m_HeroCardButton->gameObject().SetActive(!locked);
}

void HeroInformationGui::InitializeAscension(Hero& hero) {
    // `InitializeEvolve` turns the arrow on again, so a panel can pass from one kind of hero to
    // the other and back.
    if (m_UpgradeArrow) m_UpgradeArrow->gameObject().SetActive(false);
    AscensionItem& ascension = hero.ascension();
    const bool maxed = ascension.isMaxLevel();
    // At the highest level progress is forced to 0, which leaves the bar empty under the maxed-out
    // text and also keeps the button from offering to ascend.
    const float progress = maxed ? 0.f : ascension.cardProgress();
    // Null when the upgrade takes no card or one of another kind; the catalyst part is then
    // hidden.
    const auto catalyst = ascension.cardForUpgrade().As<CatalystCard>();
    const auto definition = catalyst ? catalyst->cardDefinition() : nullptr;
    if (m_CatalystPart) m_CatalystPart->SetActive(static_cast<bool>(definition));
    if (definition) {
        // The catalyst's sprite is its card look, far larger than the part: it fits the part's box instead of
        // taking its own size.
        if (m_CatalystImage) m_CatalystImage->SetSprite(definition->cardLookSpriteName);
        if (m_CatalystNumber) m_CatalystNumber->SetText(Format::FormatRoman(catalyst->tier()));
    }
    // Ends a bounce that may still be running from a hero who was ready to evolve.
    AnimateArrow(false);
    SetProgress(progress,
                maxed ? Localize(m_Localization, "ID_MaxedOut")
                      : Format::Format(ascension.currentCards()) + " / " + Format::Format(ascension.cardPrice()));
    if (!m_HasButton) return;
    const bool ready = progress >= 1;
    SetButton(ready, "ID_Ascend");
    // Short of catalysts, the evolve tab is where spare hero cards turn into them.
    const bool converts = m_AscensionManager && m_AscensionManager->GetNumberOfConvertedCards(ascension.owner()) >= 1;
    // Ready to ascend opens tab 1, convertible cards open tab 0, and anything else leaves the
    // choice open. A hero at the highest ascension level is never ready, yet still gets tab 0 when
    // cards can be converted.
    m_TabToShow = ready ? 1 : converts ? 0 : -1;
}

void HeroInformationGui::InitializeEvolve(Hero& hero) {
    if (m_CatalystPart) m_CatalystPart->SetActive(false);
    const float progress = hero.cardsProgress();
    if (m_UpgradeArrow) {
        m_UpgradeArrow->gameObject().SetActive(true);
        m_UpgradeArrow->SetSprite(ItemsGui::GetArrowSprite(progress));
    }
    // The arrow bounces only once the cards are complete, at a progress of 1 or more.
    AnimateArrow(progress >= 1);
    SetProgress(progress, Format::Format(hero.currentCards()) + " / " + Format::Format(hero.cardsForNextTier()));
    if (!m_HasButton) return;
    const bool ready = progress >= 1;
    SetButton(ready, "ID_Evolve");
    const bool ascends =
        AscensionGui::GetAscensionState(hero.ascension().owner(), {}) == AscensionGui::AscensionState::Ascend;
    // The mirror image of the choice for ascension: evolving comes first here. At a progress of
    // 0.5 with ascension available the dialog opens on tab 1, while the button still reads as
    // details.
    m_TabToShow = ready ? 0 : ascends ? 1 : -1;
}

// The button works in both states; only its background and label tell whether an upgrade is
// waiting or it just opens the details.
void HeroInformationGui::SetButton(bool ready, const char* readyText) {
    if (m_HeroCardButtonBackground) m_HeroCardButtonBackground->SetSprite(ItemsGui::GetButtonBackgroundSprite(ready));
    if (m_HeroCardButtonText) m_HeroCardButtonText->SetText(Localize(m_Localization, ready ? readyText : "ID_Details"));
}

void HeroInformationGui::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, animate);
}

void HeroLockedGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<HeroUnlockManager>> unlockManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Any of the four may be absent, so the handlers check what they need and do nothing without
    // it.
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    m_UnlockManager = std::move(unlockManager.value);
    if (!menu.value) return;
    m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
    m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
}

void HeroLockedGui::FirstInitialize() {
    if (!m_HasButton) return;
    if (m_FindButton) m_FindButton->onClick.Add(this, &HeroLockedGui::OnFindClicked);
    if (m_UnlockButton) m_UnlockButton->onClick.Add(this, &HeroLockedGui::OnUnlockHeroClicked);
}

void HeroLockedGui::OnDestroy() {
    if (!m_HasButton) return;
    if (m_FindButton) m_FindButton->onClick.RemoveAll(this);
    if (m_UnlockButton) m_UnlockButton->onClick.RemoveAll(this);
    // The pulse loops without end, so it has to be stopped by hand before the image goes.
    StopPulsate();
}

void HeroLockedGui::OnFindClicked() {
    // The dialog lists where cards of the shown hero can be got.
    const auto dialog = m_FindHeroCardDialog ? m_FindHeroCardDialog->Value() : Engine::Ref<FindHeroCardDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

Engine::Task<> HeroLockedGui::UnlockHero() {
    // `m_Hero` is the hero of the last `Initialize`. A null one is turned down by the manager, and
    // after any refusal the screen is left as it was.
    if (!m_UnlockManager || !co_await m_UnlockManager->UnlockHero(m_Hero)) co_return;
    if (const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr)
        screen->UpdateGuiAfterDialogShowsUp();
}

void HeroLockedGui::PulsateButton(bool animate) {
    // Safe to repeat in either direction, as each refresh of the panel calls this: a running pulse
    // is not restarted, and one that is not running is not stopped again.
    if (!animate) {
        if (pulsating()) StopPulsate();
        return;
    }
    if (pulsating() || !m_UnlockPulsateImage) return;
    auto& pulse = *m_UnlockPulsateImage;
    // Both tweens loop back to the values they start from, so full alpha and scale 1 have to be
    // set first.
    pulse.SetAlpha(1);
    pulse.transform().SetLocalScale({1, 1, 1});
    // Fade and growth both last 1 and restart together, so each beat swells to 1.1 by 1.35 while
    // it fades to nothing. Different lengths would let the two drift apart.
    m_PulsateTweenList.push_back(Engine::UiTweens::Fade(pulse, 0, 1).SetLoops(-1, Engine::LoopType::Restart));
    m_PulsateTweenList.push_back(
        Engine::UiTweens::ScaleTo(pulse.transform(), {1.1f, 1.35f, 1}, 1).SetLoops(-1, Engine::LoopType::Restart));
}

void HeroLockedGui::StopPulsate() {
    // The loop runs over the list moved out of the member, which is already empty when the first
    // tween is killed.
    for (auto& tween : std::exchange(m_PulsateTweenList, {}))
        if (tween.IsActive()) tween.Kill();
    if (!m_UnlockPulsateImage) return;
    // A killed tween leaves the image in mid-beat, so its normal look is put back.
    m_UnlockPulsateImage->SetAlpha(1);
    m_UnlockPulsateImage->transform().SetLocalScale({1, 1, 1});
}

void HeroLockedGui::Initialize(const Engine::Ref<Hero>& hero) {
    // Stored before the check for null, so that the unlock button never acts on a hero shown
    // earlier.
    m_Hero = hero;
    if (!hero) {
        if (m_LockedPart) m_LockedPart->SetActive(false);
        return;
    }
    const bool locked = hero->isLockedHero();
    if (m_LockedPart) m_LockedPart->SetActive(locked);
    // For an unlocked hero hiding the part is enough; its contents are not filled.
    if (!locked) return;
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(hero.get());
    if (m_LockedPartBorder) m_LockedPartBorder->SetColor(hero->damageTypeColor());
    const int32_t owned = hero->currentCards();
    const int32_t needed = hero->cardsForUnlock();
    // With 50 needed, 49 owned gives 1 and the singular hint, 30 owned gives 20 and the plural
    // one. With 60 owned the difference of -10 is held at 0, and the hint says that all cards are
    // collected.
    const int32_t missing = std::max(0, needed - owned);
    const char* hint = needed - owned < 1 ? "ID_AllHeroCardsAreCollected"
                       : missing == 1     ? "ID_Collect1MoreHeroCard"
                                          : "ID_CollectXMoreHeroCards";
    if (m_LockedHeroHint)
        m_LockedHeroHint->SetText(m_Localization ? m_Localization->LocalizeFormat(hint, {missing, hero->name()})
                                                 : std::string(hint));
    if (m_LockedHeroProgressValue) m_LockedHeroProgressValue->SetValue(hero->cardsProgress(), false);
    if (m_LockedHeroProgressImage)
        m_LockedHeroProgressImage->SetSprite(owned < needed ? "kelvo-menu-survivor-detail-rounded-fill-azure"
                                                            : "kelvo-menu-survivor-detail-rounded-fill-green");
    if (m_LockedHeroCardAmount) m_LockedHeroCardAmount->SetText(Format::Format(owned) + "/ " + Format::Format(needed));
    if (!m_HasButton) return;
    // Exactly one of the two buttons shows: find below the price, unlock from the price on, 50 of
    // 50 included. The pulse follows the same condition. This looks at the card count alone; the
    // manager checks again whether the hero can be unlocked.
    if (m_FindButton) m_FindButton->gameObject().SetActive(owned < needed);
    if (m_UnlockButton) m_UnlockButton->gameObject().SetActive(owned >= needed);
    PulsateButton(owned >= needed);
}

void HeroInfoGui::Initialize(const Engine::Ref<Hero>& hero) {
    // Hides the whole object when there is no hero and brings it back with the next one.
    gameObject().SetActive(static_cast<bool>(hero));
    if (!hero) return;
    if (m_HeroName) m_HeroName->SetText(hero->name());
    // The class text shows the hero's weapon type.
    if (m_HeroClass) m_HeroClass->SetText(hero->weaponTypeName());
}

}  // namespace Kelvo
