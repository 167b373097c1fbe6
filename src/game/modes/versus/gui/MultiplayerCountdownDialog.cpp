/*
 * Runs the common life of a dialog whose content derived classes supply through ShowContent,
 * OnBoardUpdated and countdownTextId. Initialize asks for the event connections, writes the
 * countdown and then has the content drawn; afterwards Update keeps the countdown current, and the
 * two data subscriptions report changes to the derived class. The close button is connected once
 * and stays so until OnDestroy, while the data subscriptions come and go with ConnectEvents and
 * DisconnectEvents. The services handed to Construct are optional and are checked before use.
 */
#include "game/modes/versus/gui/MultiplayerCountdownDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/leaderboards/MultiplayerSoloLeaderBoardClientCache.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerCountdownDialog);

using Tarnwick::Core::NumberFormatting;

void MultiplayerCountdownDialog::Describe(Engine::Type<MultiplayerCountdownDialog>& type) {
    using D = MultiplayerCountdownDialog;
    type.Name("Kelvo::MultiplayerCountdownDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_LoadingPart", &D::m_LoadingPart)
        .Field("m_WaitingGui", &D::m_WaitingGui)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void MultiplayerCountdownDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
    Engine::Optional<Engine::Ref<MultiplayerSoloLeaderBoardClientCache>> leaderboards) {
    m_Pool = std::move(pool.value);
    m_PlayerVsPlayerManager = std::move(versus.value);
    m_Leaderboards = std::move(leaderboards.value);
}

void MultiplayerCountdownDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag is set only when there is a button, and it keeps a repeated call from adding a
    // second click handler.
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &MultiplayerCountdownDialog::OnClose);
}

void MultiplayerCountdownDialog::Initialize() {
    GUIDialog::Initialize();
    ConnectToEventsWhenShowingWindow();
    // Forced, because the step remembered from an earlier showing may equal the present one and
    // would leave the text unwritten.
    ShowCountdown(true);
    ShowContent();
}

void MultiplayerCountdownDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // A second call without a disconnect between would otherwise add the board handler twice.
    if (std::exchange(m_Subscribed, true)) return;
    if (m_Leaderboards)
        m_Leaderboards->DataUpdated.Add(this, [this](const std::string& id) {
            // A subscription can still be in place while the dialog is inactive; such updates are
            // dropped, and the next Initialize draws the content anew.
            if (gameObject().activeInHierarchy()) OnBoardUpdated(id);
        });
    if (m_PlayerVsPlayerManager)
        // The flag's value at the subscription is what the dialog has just shown.
        m_LoadingChanges =
            m_PlayerVsPlayerManager->multiplayerDataLoading().Subscribe([this, first = true](const bool&) mutable {
                // The flag lives inside the lambda, so each new subscription skips its own first
                // call.
                if (!std::exchange(first, false) && gameObject().activeInHierarchy()) ShowContent();
            });
}

void MultiplayerCountdownDialog::DisconnectEvents() {
    // Clearing the flag here lets OnDestroy call this again after an ordinary disconnect without
    // undoing anything twice.
    if (std::exchange(m_Subscribed, false)) {
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
        m_LoadingChanges.Dispose();
    }
    GUIDialog::DisconnectEvents();
}

Engine::Ref<PVP::PlayerVsPlayerData> MultiplayerCountdownDialog::versusData() const {
    return m_PlayerVsPlayerManager ? m_PlayerVsPlayerManager->data() : nullptr;
}

bool MultiplayerCountdownDialog::isVersusLoading() const {
    // The order matters: versusData() is null without a manager, so the manager is dereferenced
    // only once it is known to exist. A missing leaderboard cache counts as loading too.
    return !versusData() || m_PlayerVsPlayerManager->isMultiplayerDataLoading() || !m_Leaderboards;
}

void MultiplayerCountdownDialog::ShowLoading(bool loading, Engine::GameObject* content) {
    if (m_LoadingPart) m_LoadingPart->SetActive(loading);
    if (content) content->SetActive(!loading);
    if (m_WaitingGui) m_WaitingGui->Initialize(loading);
}

void MultiplayerCountdownDialog::Update() { ShowCountdown(false); }

void MultiplayerCountdownDialog::ShowCountdown(bool forced) {
    const auto data = versusData();
    if (!data || !localization || !m_TimeText) return;
    // A season already over counts as zero: a remainder of -5 shows the text for 0 seconds.
    const int64_t seconds = std::max<int64_t>(data->soloLeaderboardRemaining(), 0);
    // Asked only after the checks above, since Due records the step as shown; asked earlier, it
    // would use up a step whose text was never written.
    if (!m_Countdown.Due(seconds, forced)) return;
    m_TimeText->SetText(localization->LocalizeFormat(
        countdownTextId(), {NumberFormatting::FormatTime(static_cast<int>(seconds), *localization)}));
}

void MultiplayerCountdownDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void MultiplayerCountdownDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The waiting ring is started by ShowLoading and has to be stopped here when the dialog goes
    // away in the middle of loading.
    if (m_WaitingGui) m_WaitingGui->Hide();
}

void MultiplayerCountdownDialog::OnDestroy() {
    if (std::exchange(m_Connected, false) && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
