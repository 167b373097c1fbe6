/*
 * Runs the ascension tab of the hero detail dialog and the two dialogs it opens, one asking for
 * confirmation and one explaining ascension. Initialize takes the hero to show, works out one
 * ascension state, and fills the cards, stars, stats and buttons from it. A press on ascend checks
 * currency and catalysts, then hands a callback to the confirm dialog. A yes comes back through
 * OnConfirmed, which switches to the celebration first and then has the hero ascend. Click
 * handlers are added in FirstInitialize and removed in OnDestroy.
 */
#include "game/menu/heroes/ascend/HeroDetailAscendTab.h"

#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/heroes/ascend/HeroAscendDialog.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/detail/HeroDetailStatGUIRecord.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/menu/shortcuts/FindCatalystCardDialog.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailAscendTab);
KELVO_REGISTER(ConfirmAscendDialog);
KELVO_REGISTER(HeroAscensionExplainedDialog);

using Tarnwick::Core::NumberFormatting;
using State = AscensionGui::AscensionState;

namespace {

// Layout parts are optional, so an unassigned one is skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& part, bool active) {
    if (part) part->SetActive(active);
}

/// The catalyst an ascension is bought with, or none when the next level takes no catalyst.
Engine::Ref<CatalystCard> CatalystOf(const AscensionItem& ascension) {
    return ascension.cardForUpgrade().As<CatalystCard>();
}

// When the next level takes no catalyst the face is given null, returns early and keeps what it
// showed before.
void ShowCatalyst(const Engine::Ref<CatalystCardSimplified>& face, const AscensionItem& ascension,
                  const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization) {
    if (face) face->Initialize(CatalystOf(ascension).get(), localization.get());
}

// Icon and amount are centred as a pair, so if either is missing the other is left untouched as
// well.
void ShowPrice(const Engine::Ref<Engine::Image>& icon, const Engine::Ref<Engine::Text>& price, int amount) {
    if (icon && price)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*icon, *price, NumberFormatting::Format(amount), 15, 0);
}

}  // namespace

void HeroDetailAscendTab::Describe(Engine::Type<HeroDetailAscendTab>& type) {
    using T = HeroDetailAscendTab;
    type.Name("Kelvo::HeroDetailAscendTab")
        .Base<HeroDetailTab>()
        .Field("m_MaxCardPart", &T::m_MaxCardPart)
        .Field("m_UpgradeCardPart", &T::m_UpgradeCardPart)
        .Field("m_CatalystCardSimplified", &T::m_CatalystCardSimplified)
        .Field("m_Stars", &T::m_Stars)
        .Field("m_StarEffects", &T::m_StarEffects)
        .Field("m_Stats", &T::m_Stats)
        .Field("m_InfoButton", &T::m_InfoButton)
        .Field("m_MaxButtonPart", &T::m_MaxButtonPart)
        .Field("m_FindButtonPart", &T::m_FindButtonPart)
        .Field("m_FindButton", &T::m_FindButton)
        .Field("m_FindNotification", &T::m_FindNotification)
        .Field("m_AscendButtonPart", &T::m_AscendButtonPart)
        .Field("m_AscendWarningPart", &T::m_AscendWarningPart)
        .Field("m_AscendWarningText", &T::m_AscendWarningText)
        .Field("m_AscendButton", &T::m_AscendButton)
        .Field("m_AscendCurrencyIcon", &T::m_AscendCurrencyIcon)
        .Field("m_AscendPrice", &T::m_AscendPrice)
        .Field("m_CatalystLabButton", &T::m_CatalystLabButton);
}

void HeroDetailAscendTab::Construct(Engine::Ref<AscensionManager> ascensionManager,
                                    Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                    Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial) {
    m_CatalystLabTutorial = std::move(catalystLabTutorial.value);
    m_AscensionManager = std::move(ascensionManager);
    m_TutorialManager = std::move(tutorialManager.value);
    // Without a menu the dialog references stay unset, which is why the click handlers test their
    // reference before asking it for a dialog.
    if (!menu.value) return;
    m_CatalystLabDialog = menu.value->Reference<CatalystLabDialog>();
    m_FindCatalystCardDialog = menu.value->Reference<FindCatalystCardDialog>();
    m_ConfirmAscendDialog = menu.value->Reference<ConfirmAscendDialog>();
    m_HeroAscendDialog = menu.value->Reference<HeroAscendDialog>();
    m_ExplainedDialog = menu.value->Reference<HeroAscensionExplainedDialog>();
}

void HeroDetailAscendTab::FirstInitialize() {
    HeroDetailTab::FirstInitialize();
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &HeroDetailAscendTab::OnInfo);
    if (m_FindButton) m_FindButton->onClick.Add(this, &HeroDetailAscendTab::OnFind);
    if (m_AscendButton) m_AscendButton->onClick.Add(this, &HeroDetailAscendTab::OnAscend);
    if (m_CatalystLabButton) m_CatalystLabButton->onClick.Add(this, &HeroDetailAscendTab::OnCatalystLab);
}

void HeroDetailAscendTab::OnDestroy() {
    // These are the same four buttons that FirstInitialize wires. A button added there belongs
    // here too, or its handler would go on pointing at a destroyed tab.
    for (const auto& button : {m_InfoButton, m_FindButton, m_AscendButton, m_CatalystLabButton})
        if (button) button->onClick.RemoveAll(this);
    // The base class goes last here and first in FirstInitialize, so this tab's wiring sits inside
    // the base's own lifetime.
    HeroDetailTab::OnDestroy();
}

void HeroDetailAscendTab::Initialize() {
    HeroDetailTab::Initialize();
    // The hero is fetched again on each run, since another one may have been chosen since. With
    // none to show, the tab stops before it touches any part.
    m_Hero = m_HeroManager->heroToShow();
    if (!m_Hero) return;
    // The state has to be settled before the setters below, because SetStars and SetActions read
    // m_State rather than take it as an argument.
    m_State = AscensionGui::GetAscensionState(m_Hero->ascension().owner(), m_Wallet->data());
    const bool max = m_State == State::Max;
    SetCards(max);
    SetStars();
    SetStats(max);
    SetActions();
    SetActive(m_FindNotification, m_Hero->hasCatalystLabTutorialNotification());
    // The lab's own button comes once its lesson has led the player there.
    if (m_CatalystLabButton) m_CatalystLabButton->gameObject().SetActive(CatalystLabLearnt());
}

void HeroDetailAscendTab::SetCards(bool max) {
    SetActive(m_MaxCardPart, max);
    SetActive(m_UpgradeCardPart, !max);
    // At the maximum there is no next catalyst or price to show, so the arrow is stopped and the
    // card face and progress are left alone behind the hidden part.
    if (max) return AnimateArrow(false);
    const AscensionItem& ascension = m_Hero->ascension();
    ShowCatalyst(m_CatalystCardSimplified, ascension, localization);
    SetCardProgress(ascension.currentCards(), ascension.cardPrice(), true);
}

// Each star's look follows from its index against the maximum level, the ascension level and the
// tier. With level 2, tier 4, maximum 5 and state Ascend, stars 0 and 1 are ascended, 2 is marked
// as next, 3 is a plain tier star, 4 is gray, and 5 onwards are hidden. In another state star 2
// would be a plain tier star.
void HeroDetailAscendTab::SetStars() {
    const AscensionItem& ascension = m_Hero->ascension();
    const int level = ascension.level(), tier = m_Hero->tier();
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool shown = index < ascension.maxLevel();
        const bool ascended = shown && index < level;
        // The effect is set before the star image is tested, so it follows the level even where
        // the image is missing. The effect list may be shorter than the star list.
        if (i < m_StarEffects.size()) SetActive(m_StarEffects[i], ascended);
        if (!m_Stars[i]) continue;
        m_Stars[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        // The order of the cases matters: an ascended star can also lie below the tier, and would
        // show as a plain one if the tier were tested first.
        const char* sprite = ascended                                     ? HeroEvolveStarGUIRecord::kStarAscend
                             : index == level && m_State == State::Ascend ? HeroEvolveStarGUIRecord::kStarAscendNext
                             : index < tier                               ? HeroEvolveStarGUIRecord::kStar
                                                                          : HeroEvolveStarGUIRecord::kStarGray;
        m_Stars[i]->SetSprite(sprite);
        // The size is written on both branches because the same image may be ascended for one hero
        // and not for the next.
        m_Stars[i]->rectTransform().SetSizeDelta(ascended ? Engine::Vector2{52, 46} : Engine::Vector2{40, 36});
    }
}

void HeroDetailAscendTab::SetStats(bool max) {
    const AscensionItem& ascension = m_Hero->ascension();
    HeroPower& power = HeroItemsFactory::PowerOf(*m_Hero);
    const struct {
        const char* name;
        int current, next;
    } rows[] = {{"ID_Power", m_Hero->totalPower(), ascension.nextAscensionTotalPower()},
                {"ID_Damage", power.totalDps(), ascension.nextAscensionTotalDps()},
                {"ID_Health", power.totalHealth(), ascension.nextAscensionTotalHealth()}};
    // A record's position decides what it shows: 0 is power, 1 damage and 2 health. Records past
    // the third are left alone, and a shorter list drops the last rows.
    for (size_t i = 0; i < m_Stats.size() && i < std::size(rows); ++i)
        if (m_Stats[i]) m_Stats[i]->Initialize(Localize(rows[i].name), rows[i].current, rows[i].next, max);
}

void HeroDetailAscendTab::SetActions() {
    // Both tier states keep the ascend button in view but disabled, with the warning beside it.
    // NotEnoughSoft leaves it enabled, because the currency is checked on the press, in OnAscend.
    const bool warning = m_State == State::LockedByMinimumTier || m_State == State::NotEnoughTier;
    const bool ascend = warning || m_State == State::NotEnoughSoft || m_State == State::Ascend;
    // The three conditions exclude one another, so at most one of the find, maximum and ascend
    // parts is active.
    SetActive(m_FindButtonPart, m_State == State::NotEnoughCards);
    SetActive(m_MaxButtonPart, m_State == State::Max);
    SetActive(m_AscendButtonPart, ascend);
    if (!ascend) return;
    SetActive(m_AscendWarningPart, warning);
    // This also lifts the lock that OnConfirmed puts on the button, once the tab is filled again
    // in a state without a warning.
    if (m_AscendButton) m_AscendButton->SetInteractable(!warning);
    if (m_AscendWarningText && localization)
        m_AscendWarningText->SetText(localization->LocalizeFormat(
            m_State == State::LockedByMinimumTier ? "ID_EvolveHeroToTierXFirst" : "ID_EvolveHeroToHigherTierFirst",
            {NumberFormatting::Format(m_AscensionManager->minimumTierForAscending())}));
    ShowPrice(m_AscendCurrencyIcon, m_AscendPrice, m_Hero->ascension().softPrice());
}

bool HeroDetailAscendTab::CatalystLabLearnt() const {
    // The lesson, when there is one, settles the answer even if it says no. The stored tutorial
    // value counts only without it, and with neither source the lab button stays hidden.
    if (m_CatalystLabTutorial) return m_CatalystLabTutorial->isCompleted();
    const auto& tutorials = m_TutorialManager ? m_TutorialManager->data() : Engine::Ref<TutorialData>();
    return tutorials && tutorials->GetTutorialValue(TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID);
}

void HeroDetailAscendTab::OnInfo() {
    // Both an unset reference and one that yields no dialog end here, and the press does nothing.
    if (const auto dialog = m_ExplainedDialog ? m_ExplainedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void HeroDetailAscendTab::OnFind() {
    if (!m_Hero) return;
    // The event is published before the dialog is looked up, so it goes out even when there is no
    // dialog to open.
    m_EventAggregator->Publish(Engine::New<FindCatalystEvent>(m_Hero));
    Engine::Log::Info("Find {} ascension clicked", m_Hero->heroId());
    if (const auto dialog = m_FindCatalystCardDialog ? m_FindCatalystCardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    // The lesson hears of the press last, after the find dialog has been requested, and whether or
    // not one was found.
    if (m_CatalystLabTutorial) m_CatalystLabTutorial->ButtonClickedCheckAndStart();
}

void HeroDetailAscendTab::OnAscend() {
    if (!m_Hero) return;
    Engine::Log::Info("Ascend clicked");
    const AscensionItem& ascension = m_Hero->ascension();
    // Currency comes first: a false answer ends the press before the catalysts are looked at or a
    // confirmation is asked for.
    if (!HasSoftOrShowWhere(ascension.softPrice())) return;
    const auto catalyst = ascension.cardForUpgrade();
    // The inventory is asked again because m_State dates from the last Initialize, and the cards
    // may have changed since. A level that names no card stops here too.
    if (!catalyst || !m_CardInventory->data()->HasEnoughCards(catalyst->id(), ascension.cardPrice())) return;
    // The callback holds a plain pointer and does not keep the tab alive, so it must not be called
    // after the tab is gone. The confirm dialog drops it in OnDisable.
    if (const auto dialog = m_ConfirmAscendDialog ? m_ConfirmAscendDialog->Value() : nullptr)
        dialog->ShowDialog([this](bool confirmed) { OnConfirmed(confirmed); });
}

void HeroDetailAscendTab::OnCatalystLab() {
    if (const auto lab = m_CatalystLabDialog ? m_CatalystLabDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(lab.As<Tarnwick::Core::GUIDialog>());
}

void HeroDetailAscendTab::OnConfirmed(bool confirmed) {
    // A no needs no work here, since the confirm dialog has already been told to hide by its own
    // OnClose.
    if (!confirmed || !m_Hero) return;
    // Keeps the tab's button from starting a second ascension before SetActions next decides
    // whether it may be pressed.
    if (m_AscendButton) m_AscendButton->SetInteractable(false);
    // The reference needs no test, because OnAscend hands out this callback only after the same
    // reference gave it a dialog.
    const auto confirm = m_ConfirmAscendDialog->Value();
    const auto celebration = m_HeroAscendDialog ? m_HeroAscendDialog->Value() : nullptr;
    // The celebration initialises in the switch, so it reads the hero before the ascension.
    if (celebration && confirm)
        m_GuiModule->SwitchDialog(celebration.As<Tarnwick::Core::GUIDialog>(), confirm.As<Tarnwick::Core::GUIDialog>());
    RequestRefresh();
    // The ascension does not depend on the celebration: with no such dialog it still goes ahead.
    // The price is read here, while the ascension still describes the step being paid for.
    m_Hero->Ascend(m_Hero->ascension().softPrice(), std::nullopt);
}

void ConfirmAscendDialog::Describe(Engine::Type<ConfirmAscendDialog>& type) {
    using D = ConfirmAscendDialog;
    type.Name("Kelvo::ConfirmAscendDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CatalystCardSimplified", &D::m_CatalystCardSimplified)
        .Field("m_CardProgressText", &D::m_CardProgressText)
        .Field("m_UpgradeArrow", &D::m_UpgradeArrow)
        .Field("m_Description", &D::m_Description)
        .Field("m_AscendButton", &D::m_AscendButton)
        .Field("m_AscendCurrencyIcon", &D::m_AscendCurrencyIcon)
        .Field("m_AscendPrice", &D::m_AscendPrice)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ButtonsCanvasGroup", &D::m_ButtonsCanvasGroup);
}

void ConfirmAscendDialog::ShowDialog(std::function<void(bool)> clickAction) {
    // Stored before the dialog is shown, and it replaces any action left from an earlier call.
    m_ClickAction = std::move(clickAction);
    m_GuiModule->ShowDialog(Engine::Ref<ConfirmAscendDialog>(this));
}

void ConfirmAscendDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_AscendButton) m_AscendButton->onClick.Add(this, &ConfirmAscendDialog::OnAscend);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ConfirmAscendDialog::OnClose);
}

void ConfirmAscendDialog::OnDestroy() {
    for (const auto& button : {m_AscendButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void ConfirmAscendDialog::Initialize() {
    GUIDialog::Initialize();
    // Undoes the lock that OnAscend or OnClose left behind at the last showing. Without it a
    // reopened dialog would ignore its ascend button.
    if (m_ButtonsCanvasGroup) m_ButtonsCanvasGroup->SetInteractable(true);
    // The hero is read from the manager rather than handed over by the caller, so both dialog and
    // tab rely on the manager still naming the same one.
    const auto hero = m_HeroManager->heroToShow();
    if (!hero) return;
    const AscensionItem& ascension = hero->ascension();
    ShowCatalyst(m_CatalystCardSimplified, ascension, localization);
    // The held count is not capped at the price: 12 held with 10 needed reads 12 / 10.
    if (m_CardProgressText)
        m_CardProgressText->SetText(NumberFormatting::Format(ascension.currentCards()) + " / " +
                                    NumberFormatting::Format(ascension.cardPrice()));
    // The bounce starts with each filling for a hero and is stopped in OnDisable, which passes the
    // same tween.
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, true);
    const auto catalyst = CatalystOf(ascension);
    // The question names the catalyst, so without one the description keeps its earlier text.
    if (m_Description && localization && catalyst)
        m_Description->SetText(
            localization->LocalizeFormat("ID_DoYouWantToAscendUsingX", {catalyst->GetWholeName(*localization)}));
    ShowPrice(m_AscendCurrencyIcon, m_AscendPrice, ascension.softPrice());
}

void ConfirmAscendDialog::OnAscend() {
    // The answer is given once: a second press before the switch takes the dialog away pays nothing.
    if (m_ButtonsCanvasGroup) {
        if (!m_ButtonsCanvasGroup->interactable()) return;
        m_ButtonsCanvasGroup->SetInteractable(false);
    }
    // The action is called through a copy. It switches this dialog away, which can lead to
    // OnDisable clearing m_ClickAction, and a std::function must not be destroyed while it is
    // running.
    if (const auto action = m_ClickAction) action(true);
}

void ConfirmAscendDialog::OnClose() {
    // The lock covers the ascend button as well: OnAscend sees it and returns, so a close cannot
    // be followed by a yes.
    if (m_ButtonsCanvasGroup) m_ButtonsCanvasGroup->SetInteractable(false);
    m_GuiModule->HideDialog(Engine::Ref<ConfirmAscendDialog>(this));
    if (const auto action = m_ClickAction) action(false);
}

void ConfirmAscendDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Lets go of whatever the callback captured, such as the tab's pointer. The next ShowDialog
    // brings a new one.
    m_ClickAction = nullptr;
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, false);
}

void HeroAscensionExplainedDialog::Describe(Engine::Type<HeroAscensionExplainedDialog>& type) {
    type.Name("Kelvo::HeroAscensionExplainedDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &HeroAscensionExplainedDialog::m_CloseButton);
}

void HeroAscensionExplainedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Closing is the one action wired here, and the dialog reports nothing back to whoever opened
    // it.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroAscensionExplainedDialog::OnClose);
}

void HeroAscensionExplainedDialog::OnClose() {
    m_GuiModule->HideDialog(Engine::Ref<HeroAscensionExplainedDialog>(this));
}

void HeroAscensionExplainedDialog::OnDestroy() {
    // Removed before the base class is torn down, as in the other windows here.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
