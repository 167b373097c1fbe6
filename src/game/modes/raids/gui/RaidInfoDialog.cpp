/*
 * Draws one raid and turns button taps into calls on it. Initialize takes the raid from the raid
 * manager and draws everything once; after that Update polls the raid and redraws just what
 * differs from the state, time units and price last shown. Buttons are connected once and stay so
 * until the dialog is destroyed, while the data and ad events are handled by ConnectEvents and
 * DisconnectEvents. Rushing and claiming lead on to the result dialog; starting a raid closes this
 * one and may bring a notification reminder after it.
 */
#include "game/modes/raids/gui/RaidInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotificationsEnableDialog.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/raids/RaidRules.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"
#include "game/modes/raids/gui/RaidResultDialog.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidInfoDialog);

void RaidInfoDialog::Describe(Engine::Type<RaidInfoDialog>& type) {
    using D = RaidInfoDialog;
    // The services are not registered here, because Construct hands them over.
    type.Name("Kelvo::RaidInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HardHeaderPart", &D::m_HardHeaderPart)
        .Field("m_DialogTitle", &D::m_DialogTitle)
        .Field("m_RaidTitle", &D::m_RaidTitle)
        .Field("m_Slots", &D::m_Slots)
        .Field("m_HeroesHint", &D::m_HeroesHint)
        .Field("m_TimeTitle", &D::m_TimeTitle)
        .Field("m_TimeIcon", &D::m_TimeIcon)
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_ProgressBar", &D::m_ProgressBar)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_ChanceText", &D::m_ChanceText)
        .Field("m_StartButton", &D::m_StartButton)
        .Field("m_CompleteButton", &D::m_CompleteButton)
        .Field("m_RushButton", &D::m_RushButton)
        .Field("m_RushPriceText", &D::m_RushPriceText)
        .Field("m_RushWithAdButton", &D::m_RushWithAdButton)
        .Field("m_RushWithAdText", &D::m_RushWithAdText)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_RushSound", &D::m_RushSound);
}

void RaidInfoDialog::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                               Engine::Optional<Engine::Ref<Wallet>> wallet,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                               Engine::Optional<Engine::Ref<AdvertisementManager>> ads) {
    m_RaidManager = std::move(raidManager.value);
    m_Wallet = std::move(wallet.value);
    m_GuiPool = std::move(guiPool.value);
    m_Notifications = std::move(notifications.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Sounds = std::move(sounds.value);
    m_Ads = std::move(ads.value);
    // The menu comes last because without it the three dialog references stay null. Everything
    // above is stored by then, and the users of the references test them for null.
    if (!menu.value) return;
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
    m_ResultDialog = menu.value->Reference<RaidResultDialog>();
    m_NotificationsDialog = menu.value->Reference<NotificationsEnableDialog>();
}

void RaidInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The exchange returns the old flag, so a second call leaves here and no button gets its
    // handler twice.
    if (std::exchange(m_Connected, true)) return;
    if (m_StartButton) m_StartButton->onClick.Add(this, &RaidInfoDialog::OnStartClicked);
    if (m_RushButton) m_RushButton->onClick.Add(this, &RaidInfoDialog::OnRushClicked);
    if (m_RushWithAdButton) m_RushWithAdButton->onClick.Add(this, &RaidInfoDialog::OnRushWithAdClicked);
    if (m_CompleteButton) m_CompleteButton->onClick.Add(this, &RaidInfoDialog::OnCompleteClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidInfoDialog::OnCloseClicked);
}

// Also runs on DataLoaded, so it has to draw over an earlier raid. The forced calls below ignore
// the cached values, which may belong to that one.
void RaidInfoDialog::Initialize() {
    GUIDialog::Initialize();
    m_Raid = m_RaidManager ? m_RaidManager->RaidToShow() : nullptr;
    if (!m_Raid) return;
    // Stored here as well as in UpdateState, which returns before storing it when there is no
    // localization; UpdateRushPrice below depends on it.
    m_State = m_Raid->state();
    if (m_RaidTitle && localization) m_RaidTitle->SetText(localization->Localize(m_Raid->raidNameId()));
    RaidGui::ShowSlots(m_Slots, m_Raid->heroSlots());
    UpdateState(true);
    m_Rewards = m_Raid->rewards();
    if (m_RewardGrid) {
        // Initialize can run again on the same dialog, so the cards of the earlier run are cleared
        // before new ones go in.
        m_RewardGrid->MakeEmpty();
        FillRewardCells<RewardCardGui>(
            *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
            [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
    }
    UpdateRushPrice(true);
}

// Does nothing while the state stays the same, unless forced. Force serves the first drawing and
// changes that the state does not reveal, such as an ad coming on offer.
void RaidInfoDialog::UpdateState(bool force) {
    if (!m_Raid || !localization) return;
    const Raid::State state = m_Raid->state();
    if (state == m_State && !force) return;
    m_State = state;
    const bool running = state == Raid::State::Running;
    // A claimed raid still counts as finished: its complete button stays in view, but it can be
    // pressed in Completed alone.
    const bool finished = state == Raid::State::Completed || state == Raid::State::Claimed;
    if (m_DialogTitle)
        m_DialogTitle->SetText(localization->Localize(state == Raid::State::NotStarted ? "ID_StartRaid"
                                                      : running                        ? "ID_RushRaid"
                                                                                       : "ID_CompleteRaid"));
    // The gold a rush would spend stands above the dialog while the raid runs.
    if (m_HardHeaderPart) m_HardHeaderPart->SetActive(running);
    if (m_HeroesHint) m_HeroesHint->SetActive(state == Raid::State::NotStarted);
    RaidGui::ShowButton(m_StartButton, state == Raid::State::NotStarted);
    RaidGui::ShowButton(m_CompleteButton, finished);
    if (m_CompleteButton) m_CompleteButton->SetInteractable(state == Raid::State::Completed);
    const bool byAd = running && m_Raid->canBeReducedByAd();
    RaidGui::ShowButton(m_RushButton, running);
    RaidGui::ShowButton(m_RushWithAdButton, byAd);
    // An ad that cuts less than the time left names its cut, and one that covers the rest reads as
    // a plain rush. With a cut of 1800 seconds, 3600 left gives the time text, while 1800 or 900
    // left gives ID_RushUppercase.
    if (byAd && m_RushWithAdText)
        m_RushWithAdText->SetText(
            m_Raid->adReductionSeconds() < m_Raid->remainingTime()
                ? localization->LocalizeFormat("ID_RushTime", {Tarnwick::Core::NumberFormatting::FormatTime(
                                                                  m_Raid->adReductionSeconds(), *localization)})
                : localization->Localize("ID_RushUppercase"));
    if (m_ChanceText) {
        m_ChanceText->gameObject().SetActive(!finished);
        m_ChanceText->SetText(localization->LocalizeFormat(
            "ID_SuccessChanceX", {std::to_string(RaidRules::ChancePercent(m_Raid->chance())) + "%"}));
    }
    // Needed on each state change, since the unforced UpdateTime skips the time outside Running.
    InitializeTime();
}

// Relies on UpdateState having checked the localization and stored m_State, as it uses both
// without a test.
void RaidInfoDialog::InitializeTime() {
    if (m_TimeTitle)
        m_TimeTitle->SetText(
            localization->Localize(m_State == Raid::State::NotStarted ? "ID_Time" : "ID_TimeRemaining"));
    UpdateTime(true);
}

// Forced, because the raid's state can well be the same when the ads change.
void RaidInfoDialog::RedrawState() { UpdateState(true); }

// Outside Running the time is drawn by forced calls alone. While the raid runs, the text is
// redrawn when ShownUnits gives a new number; in between only the bar moves, which spares
// formatting the same text on every update.
void RaidInfoDialog::UpdateTime(bool forced) {
    if (!m_Raid || !localization) return;
    if (!forced && m_State != Raid::State::Running) return;
    const int32_t units = RaidGui::ShownUnits(m_Raid->remainingTime());
    if (!forced && units == m_ShownUnits) {
        if (m_ProgressBar) m_ProgressBar->SetFillAmount(RaidGui::BarFill(*m_Raid));
        return;
    }
    // Stored on forced calls too, so the next unforced one compares with what is on screen.
    m_ShownUnits = units;
    RaidGui::ShowTime(*m_Raid, m_TimeText, m_TimeIcon, m_ProgressBar, *localization);
}

// Outside Running the rush button is hidden, so the price is left alone even when forced.
void RaidInfoDialog::UpdateRushPrice(bool forced) {
    if (!m_Raid || m_State != Raid::State::Running) return;
    const int32_t price = m_Raid->rushPrice();
    if (!forced && price == m_RushPrice) return;
    m_RushPrice = price;
    if (m_RushPriceText) m_RushPriceText->SetText(Tarnwick::Core::NumberFormatting::Format(price));
}

void RaidInfoDialog::Update() {
    // While the dialog is busy nothing is polled. The cached values stay as they are, so the first
    // update afterwards catches up with whatever changed.
    if (!m_Raid || isBusy()) return;
    // Has to come first: the two calls below decide by m_State and would otherwise treat a raid
    // that has just ended as still running.
    UpdateState(false);
    UpdateTime(false);
    UpdateRushPrice(false);
}

void RaidInfoDialog::ConnectEvents() {
    // Initialize asks the manager for the raid again, so a reload can switch the dialog to another
    // raid.
    if (m_RaidManager) m_RaidManager->data()->DataLoaded.Add(this, &RaidInfoDialog::Initialize);
    // Whether an ad may shorten the raid changes with the ads on offer, not only with the raid.
    if (m_Ads) m_Ads->AdStateUpdate.Add(this, &RaidInfoDialog::RedrawState);
}

void RaidInfoDialog::DisconnectEvents() {
    if (m_RaidManager) m_RaidManager->data()->DataLoaded.RemoveAll(this);
    if (m_Ads) m_Ads->AdStateUpdate.RemoveAll(this);
}

void RaidInfoDialog::OnStartClicked() {
    if (!m_Raid) return;
    // Holds the raid for the rest of the method, whatever happens to m_Raid while the calls below
    // run.
    const Engine::Ref<Raid> raid = m_Raid;
    if (!raid->Start()) return;
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    const auto data = m_RaidManager->data();
    // Strictly longer: with a threshold of 3600, a duration of 3600 brings no reminder and 3601
    // can. The reminder also needs raid notifications to be off and not to have been consumed
    // before.
    const bool longRaid = raid->duration() > data->showEnableNotificationForDuration();
    if (m_Notifications && longRaid && !m_Notifications->IsNotificationEnabled(NotificationType::RaidsCompleted) &&
        !m_Notifications->WasReminderConsumed(NotificationReminderType::Raids))
        DisplayNotificationReminder(raid->remainingTime()).Forget();
}

// Started without being awaited, so the click handler returns at once. It waits for the dialogs to
// be idle because this one was told to hide just before.
Engine::Task<> RaidInfoDialog::DisplayNotificationReminder(int64_t remainingSeconds) {
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    const auto dialog = m_NotificationsDialog ? m_NotificationsDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache) co_return;
    // ShowDialog is given the dialog alone; what the reminder is about travels through the cache,
    // so it is written first.
    m_DialogCache->SetNotificationReminderType(NotificationReminderType::Raids);
    m_DialogCache->SetNotificationReminderSeconds(static_cast<int32_t>(remainingSeconds));
    m_DialogCache->SetNotificationReminderSettings({NotificationType::RaidsCompleted});
    m_GuiModule->ShowDialog(dialog);
}

void RaidInfoDialog::OnRushClicked() {
    // Asks the raid itself, since m_State is only as fresh as the last update and the raid may
    // have ended since. The price is read anew for the same reason.
    if (!m_Raid || m_Raid->state() != Raid::State::Running) return;
    const int32_t price = m_Raid->rushPrice();
    const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // Too little hard currency ends the tap here, with the find dialog handed over to be shown.
    // Without a wallet there is no rush at all.
    if (!m_Wallet || !FindCurrencyDialog::HasEnoughOrShow(find, m_Wallet->data(), CurrencyType::Hard, price)) return;
    if (m_Sounds && m_RushSound) m_Sounds->PlayMenuSound(m_RushSound);
    if (m_Raid->Rush()) ShowResult();
}

// Does not wait for an outcome; a shortened time is picked up by the polling in Update.
void RaidInfoDialog::OnRushWithAdClicked() {
    if (m_Raid && m_RaidManager) m_RaidManager->data()->WatchAdForRaidTimeReduction(m_Raid);
}

// When Claim returns false, the dialog stays open as it is.
void RaidInfoDialog::OnCompleteClicked() {
    if (m_Raid && m_Raid->Claim()) ShowResult();
}

// The rush or claim has already gone through by now, so without a result dialog only the view of
// the result is skipped and this dialog closes.
void RaidInfoDialog::ShowResult() {
    const auto result = m_ResultDialog ? m_ResultDialog->Value() : nullptr;
    if (!result) {
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    m_GuiModule->HideAndShowDialogs({Engine::Ref<Tarnwick::Core::GUIDialog>(this)},
                                    {result.As<Tarnwick::Core::GUIDialog>()});
}

// Clearing the flag together with the handlers keeps the two in step. The base class comes last,
// once the dialog's own connections are gone.
void RaidInfoDialog::OnDestroy() {
    if (std::exchange(m_Connected, false)) {
        if (m_StartButton) m_StartButton->onClick.RemoveAll(this);
        if (m_RushButton) m_RushButton->onClick.RemoveAll(this);
        if (m_RushWithAdButton) m_RushWithAdButton->onClick.RemoveAll(this);
        if (m_CompleteButton) m_CompleteButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

void RaidInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
