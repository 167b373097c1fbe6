/*
 * Lists the alliance's titans in a pooled grid and carries out the three actions a record offers.
 * ShowRecords copies the titan list into m_Titans and lets the grid ask GetItem for rows by index;
 * FreeItem gives them back to the pool. While events are connected, DataChanged leads to
 * UpdateRecords, which refreshes the rows in place. Submit, Fight and Claim act on the titan their
 * record passes in, and reach other screens and dialogs through references resolved in Construct.
 */
#include "game/modes/titans/gui/TitansScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanGuiNotification.h"
#include "game/modes/titans/gui/TitanGuiRecord.h"
#include "game/modes/titans/gui/TitanRewardDialog.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/modes/titans/gui/TitansInfoDialog.h"
#include "game/social/alliances/gui/AllianceScreen.h"

namespace Kelvo {

KELVO_REGISTER(TitansScreen);

void TitansScreen::Describe(Engine::Type<TitansScreen>& type) {
    type.Name("Kelvo::TitansScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &TitansScreen::m_CloseButton)
        .Field("m_InfoButton", &TitansScreen::m_InfoButton)
        .Field("m_Grid", &TitansScreen::m_Grid)
        .Field("m_Empty", &TitansScreen::m_Empty)
        .Field("m_NewsBadge", &TitansScreen::m_NewsBadge);
}

void TitansScreen::Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                             Engine::Optional<Engine::Ref<Wallet>> wallet,
                             Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                             Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                             Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                             Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager) {
    m_Notifications = std::move(notifications.value);
    m_GuiPool = std::move(guiPool.value);
    m_RewardManager = std::move(rewardManager.value);
    m_TitansManager = std::move(titansManager.value);
    m_Wallet = std::move(wallet.value);
    m_ScreenCache = std::move(screenCache.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Unlocks = std::move(unlocks.value);
    // Without a menu the references below stay unset. Each use tests its reference first, so the
    // matching button then opens nothing.
    if (!menu.value) return;
    m_AllianceScreen = menu.value->Reference<AllianceScreen>();
    m_TitanScreen = menu.value->Reference<TitanScreen>();
    m_InfoDialog = menu.value->Reference<TitansInfoDialog>();
    m_TitanRewardDialog = menu.value->Reference<TitanRewardDialog>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
    m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void TitansScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The handlers are added once for the object's lifetime, whichever of the two buttons exist;
    // OnDestroy uses the same flag to remove them.
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &TitansScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &TitansScreen::OnInfoClicked);
}

void TitansScreen::Initialize() {
    GUIScreen::Initialize();
    // Everything below reads the manager's data, and ShowRecords itself does not test for it, so
    // this check has to stay ahead of the call.
    if (!m_TitansManager) return;
    ShowRecords();
    // The first visit after the unlock explains the titans.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlockRecord && unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::Titan)) {
        // Marked as seen before the dialog opens, so the explanation counts as given even if there
        // is no dialog to show.
        unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::Titan, true);
        OnInfoClicked();
    }
}

// The callbacks capture this screen by raw pointer, so records holding them must not outlive it or
// be used after it is gone.
TitanGuiRecord::Actions TitansScreen::RecordActions() {
    return {[this](const auto& titan) { Submit(titan); }, [this](const auto& titan) { Fight(titan); },
            [this](const auto& titan) { Claim(titan); }};
}

void TitansScreen::ShowRecords() {
    // m_Titans is refreshed before the grid is set up, because GetItem looks rows up in it by
    // index and the grid is told its size.
    m_Titans = m_TitansManager->data()->titans();
    if (m_Empty) m_Empty->SetActive(m_Titans.empty());
    if (!m_Grid) return;
    // Rows from the previous showing are released before the grid gets its new count and
    // callbacks.
    m_Grid->MakeEmpty();
    m_Grid->Initialize(
        static_cast<int>(m_Titans.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// Only rows the grid has active are initialized again; the others pick up the new data when
// GetItem creates them. The grid is not rebuilt, so its record count remains the one given by
// ShowRecords.
void TitansScreen::UpdateRecords() {
    m_Titans = m_TitansManager->data()->titans();
    if (!m_Grid) return;
    for (const auto& [index, record] : m_Grid->GetActiveRecords<TitanGuiRecord>())
        if (index < static_cast<int>(m_Titans.size()))
            record->Initialize(m_Titans[static_cast<size_t>(index)], RecordActions());
}

Engine::Ref<Engine::GameObject> TitansScreen::GetItem(int index) {
    // An empty reference tells the grid that there is no row, which covers a bad index as well as
    // a missing pool or grid.
    if (index < 0 || index >= static_cast<int>(m_Titans.size()) || !m_GuiPool || !m_Grid) return {};
    auto record = m_GuiPool->Rent<TitanGuiRecord>(&m_Grid->transform());
    if (!record) return {};
    record->Initialize(m_Titans[static_cast<size_t>(index)], RecordActions());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void TitansScreen::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_GuiPool) m_GuiPool->ReturnItem<TitanGuiRecord>(item);
}

void TitansScreen::ConnectEvents() {
    // The badge object and the notification manager have to be handed over before Connect can use
    // them.
    m_BackBadge.Set(m_NewsBadge, m_Notifications);
    m_BackBadge.Connect();
    // This subscription lasts only until DisconnectEvents, so data changes refresh the rows just
    // while the events are connected.
    if (m_TitansManager) m_TitansManager->DataChanged.Add(this, &TitansScreen::UpdateRecords);
}

void TitansScreen::DisconnectEvents() {
    m_BackBadge.Disconnect();
    if (m_TitansManager) m_TitansManager->DataChanged.RemoveAll(this);
}

void TitansScreen::FreeRecords() {
    if (m_Grid) m_Grid->MakeEmpty();
}

void TitansScreen::OnDisable() {
    // The rows go back to the pool before the base class handles the disabling, so none stay
    // rented by a hidden screen.
    FreeRecords();
    GUIScreen::OnDisable();
}

void TitansScreen::OnDestroy() {
    // Exchanging the flag makes the removal happen once, and only if FirstInitialize had added the
    // handlers.
    if (std::exchange(m_Connected, false)) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

// Also runs for the back action. If the alliance screen cannot be resolved, this screen simply
// stays open.
void TitansScreen::OnCloseClicked() {
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

void TitansScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void TitansScreen::Submit(const Engine::Ref<Alliances::TitanData>& titan) {
    // The finder may be null here; it is passed on as it is, and the check below still decides
    // whether the intel is enough.
    const auto finder = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // Submitting needs a wallet. When the intel falls short the helper returns false, having been
    // given the finder dialog to offer more, and nothing is submitted.
    if (!m_Wallet ||
        !FindCurrencyDialog::HasEnoughOrShow(finder, m_Wallet->data(), CurrencyType::Intel, titan->submitIntel()))
        return;
    // The amount checked against the wallet is the same one that is handed in, as both come from
    // submitIntel().
    titan->SubmitIntel(titan->submitIntel());
}

void TitansScreen::Fight(const Engine::Ref<Alliances::TitanData>& titan) {
    // The rarity tells which titan was picked, and is stored before the switch so that it is
    // already in place when the titan screen opens.
    if (m_ScreenCache) m_ScreenCache->titanRarity = static_cast<Alliances::TitanRarity>(titan->rarity());
    if (const auto screen = m_TitanScreen ? m_TitanScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

// Two paths: rewards of the present titan go through its own dialog, which does the rest, while
// those of an earlier one are shown and claimed here.
void TitansScreen::Claim(const Engine::Ref<Alliances::TitanData>& titan) {
    if (titan->rewardsFromActualTitan()) {
        // Set before the dialog is shown, for the same reason as in Fight.
        if (m_DialogCache) m_DialogCache->SetTitanRarity(static_cast<Alliances::TitanRarity>(titan->rarity()));
        if (const auto dialog = m_TitanRewardDialog ? m_TitanRewardDialog->Value() : nullptr)
            m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
        return;
    }
    // The rewards of an earlier titan: the titan's own dialog would show the present one, so the plain reward
    // dialog hands them out.
    const auto rewards = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    // With no way to show the rewards they are still claimed, so they do not stay stuck on the
    // titan. The argument is true here and false when the reward dialog presents them.
    if (!m_RewardManager || !rewards) {
        titan->ClaimReward(true);
        return;
    }
    m_RewardManager->SetRewards(titan->playerRewards(), localization ? localization->Localize("ID_TitanReward") : "");
    m_GuiModule->ShowDialog(rewards.As<Tarnwick::Core::GUIDialog>());
    // Claimed last, after playerRewards() has been read for the dialog.
    titan->ClaimReward(false);
}

}  // namespace Kelvo
