/*
 * Turns events from the event aggregator and a few managers into the overlays and dialogs the
 * player sees: loading covers, server errors, downloads and start-up prompts. Construct
 * subscribes, Start replays what the launcher collected earlier, and OnDestroy takes the
 * subscriptions back. Many handlers share one LoadingOverlay, so a later title replaces an earlier
 * one and a single HideLoading lifts the cover for all of them. Handlers that raise a cover
 * usually end with MakeSureErrorsAreOnTop, so that an open error is not buried.
 */
#include "game/menu/shell/SystemMenu.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/dialogs/ATTPromptDialogue.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DownloadDialog.h"
#include "game/menu/dialogs/TermsDialog.h"
#include "game/menu/hub/managers/LoadingProgressManager.h"
#include "game/menu/shell/AccountBannedOverlay.h"
#include "game/menu/shell/DownloadingOverlay.h"
#include "game/menu/shell/HeroShowcaseLoadingOverlay.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/MaintenanceOverlay.h"
#include "game/menu/shell/NewVersionAvailableOverlay.h"
#include "game/menu/shell/TimeoutOverlay.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/menu/tutorial/overlays/TutorialLoadingOverlay.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/modes/versus/gui/MultiplayerLoadingOverlay.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/start/consent/ConsentPromptEvents.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/data/PlayerDataEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/launcher/GameLauncher.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/server/developer/DebugActions.h"
#include "game/start/server/errors/InfoServerError.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(SystemMenu);

using Tarnwick::Core::ServerError;

// The arguments wrapped in Optional may leave their members empty, so those are tested before use;
// the others are used without a test. The members must be set before Subscribe runs, because it
// hooks into the optional managers it finds at that moment, and one that is missing then is not
// hooked later.
void SystemMenu::Construct(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<GameLauncher> gameLauncher,
    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator, Engine::Ref<PlayerManager> playerManager,
    Engine::Ref<Tarnwick::Core::Authentication> authentication,
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule, Engine::Ref<LoadingOverlay> loadingOverlay,
    Engine::Ref<HeroShowcaseLoadingOverlay> heroShowcaseLoadingOverlay, Engine::Ref<WaitingOverlay> waitingOverlay,
    Engine::Ref<NewVersionAvailableOverlay> newVersionAvailableOverlay, Engine::Ref<TimeoutOverlay> timeoutOverlay,
    Engine::Ref<AccountBannedOverlay> accountBannedOverlay, Engine::Ref<MaintenanceOverlay> maintenanceOverlay,
    Engine::Ref<ConfirmDialog> confirmDialog, Engine::Ref<TermsDialog> termsDialog,
    Engine::Ref<ATTPromptDialogue> attPromptDialog, Engine::Ref<DownloadDialog> downloadDialog,
    Engine::Optional<Engine::Ref<LoadingProgressManager>> loadingProgressManager,
    Engine::Optional<Engine::Ref<TutorialLoadingOverlay>> tutorialLoadingOverlay,
    Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
    Engine::Optional<Engine::Ref<DownloadingOverlay>> downloadingOverlay,
    Engine::Optional<Engine::Ref<MultiplayerLoadingOverlay>> multiplayerLoadingOverlay,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
    Engine::Optional<Engine::Ref<AlienGiftManager>> alienGiftManager,
    Engine::Optional<Engine::Ref<DealsManager>> dealsManager) {
    m_OffersManager = std::move(offersManager.value);
    m_AlienGiftManager = std::move(alienGiftManager.value);
    m_DealsManager = std::move(dealsManager.value);
    m_DownloadingOverlay = std::move(downloadingOverlay.value);
    m_MultiplayerLoadingOverlay = std::move(multiplayerLoadingOverlay.value);
    m_OfflineManager = std::move(offlineManager.value);
    m_TutorialLoadingOverlay = std::move(tutorialLoadingOverlay.value);
    m_Localization = std::move(localization);
    m_GameLauncher = std::move(gameLauncher);
    m_EventAggregator = std::move(eventAggregator);
    m_PlayerManager = std::move(playerManager);
    m_Authentication = std::move(authentication);
    m_PersistenceModule = std::move(persistenceModule);
    m_LoadingOverlay = std::move(loadingOverlay);
    m_HeroShowcaseLoadingOverlay = std::move(heroShowcaseLoadingOverlay);
    m_WaitingOverlay = std::move(waitingOverlay);
    m_NewVersionAvailableOverlay = std::move(newVersionAvailableOverlay);
    m_TimeoutOverlay = std::move(timeoutOverlay);
    m_AccountBannedOverlay = std::move(accountBannedOverlay);
    m_MaintenanceOverlay = std::move(maintenanceOverlay);
    m_ConfirmDialog = std::move(confirmDialog);
    m_TermsDialog = std::move(termsDialog);
    m_AttPromptDialog = std::move(attPromptDialog);
    m_DownloadDialog = std::move(downloadDialog);
    m_LoadingProgressManager = std::move(loadingProgressManager.value);
    // Subscribed before the replay of the launcher's list, which stops collecting then: nothing comes twice.
    if (!m_ConnectedEvents) Subscribe();
}

// Makes two kinds of connection. Bus subscriptions go into m_Disposables and are released
// together, while the managers' own events are added directly and need a matching RemoveAll in
// OnDestroy. A new handler has to follow one of the two ways, or it would outlive the menu.
void SystemMenu::Subscribe() {
    // Lets a second Construct replace the members without subscribing again, which would run each
    // handler twice per event.
    m_ConnectedEvents = true;
    auto& bus = *m_EventAggregator;
    m_Disposables.Add(bus.Subscribe<MissionLoadingStartedEvent>(this, &SystemMenu::OnMissionLoadingStarted));
    m_Disposables.Add(bus.Subscribe<DailyOpLoadingStartedEvent>(this, &SystemMenu::OnDailyOpLoadingStarted));
    m_Disposables.Add(bus.Subscribe<DarkZoneLoadingStartedEvent>(this, &SystemMenu::OnDarkZoneLoadingStarted));
    m_Disposables.Add(bus.Subscribe<TutorialLoadingStartedEvent>(this, &SystemMenu::OnTutorialLoadingStarted));
    m_Disposables.Add(bus.Subscribe<ServerError>(this, &SystemMenu::OnServerError));
    m_Disposables.Add(bus.Subscribe<PlayerDataRefresh>(this, &SystemMenu::OnPlayerDataRefresh));
    m_Disposables.Add(bus.Subscribe<PlayerDataRefreshCancelled>(this, &SystemMenu::OnPlayerDataRefreshCancelled));
    m_Disposables.Add(bus.Subscribe<GetKelvoDataServerAction>(this, &SystemMenu::OnGetData));
    m_Disposables.Add(bus.Subscribe<RelogEvent>(this, &SystemMenu::OnRelog));
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::PurchaseProcessingEvent>(this, &SystemMenu::OnPurchaseProcessing));
    m_Disposables.Add(
        bus.Subscribe<Tarnwick::Core::PurchaseProcessingFailedEvent>(this, &SystemMenu::OnPurchaseProcessingFailed));
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::PurchaseSucceededEvent>(this, &SystemMenu::OnPurchaseSucceeded));
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::PurchaseFailedEvent>(this, &SystemMenu::OnPurchaseFailed));
    m_Disposables.Add(bus.Subscribe<IInApplicationPurchaseAction>(this, &SystemMenu::OnInApplicationPurchase));
    m_Disposables.Add(bus.Subscribe<OfflineModeChangedEvent>(this, &SystemMenu::OnOfflineModeChanged));
    m_Disposables.Add(bus.Subscribe<IDebugAction>(this, &SystemMenu::OnDebugAction));
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::AssetDownloadEvent>(this, &SystemMenu::OnAssetDownload));
    m_Disposables.Add(bus.Subscribe<AssetsPredownloadEvent>(this, &SystemMenu::OnAssetsPredownload));
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::AssetDownloadError>(this, &SystemMenu::OnAssetDownloadError));
    m_Disposables.Add(bus.Subscribe<ShowTermsEvent>(this, &SystemMenu::OnShowTerms));
    m_Disposables.Add(bus.Subscribe<ShowATTEvent>(this, &SystemMenu::OnShowAtt));
    if (m_LoadingProgressManager)
        m_LoadingProgressManager->LoadingProgressUpdated.Add(this, &SystemMenu::OnLoadingProgressUpdated);
    if (m_OffersManager)
        m_OffersManager->OfferForGoldStartPurchasing.Add(this, &SystemMenu::OnOfferForGoldStartPurchasing);
    if (m_AlienGiftManager)
        m_AlienGiftManager->ClaimingOfNoneInAppStarted.Add(this, &SystemMenu::OnClaimingOfNoneInAppStarted);
    if (m_DealsManager) m_DealsManager->ClaimingOfNoneInAppStarted.Add(this, &SystemMenu::OnClaimingOfNoneInAppStarted);
    m_Disposables.Add(bus.Subscribe<Tarnwick::Core::RetryTimeoutEvent>(this, &SystemMenu::OnRetryTimeout));
    m_Disposables.Add(bus.Subscribe<MissionLoadingFailedEvent>(this, &SystemMenu::OnMissionLoadingFailed));
}

// The start-up cover waits for the localization without holding up the replay, so it may appear
// after a replayed error. ShowLoading then lifts the error windows above it again.
void SystemMenu::Start() {
    GUIMenu::Start();
    ShowStartUpLoading().Forget();
    ReplayLoadingEvents();
}

void SystemMenu::OnDestroy() {
    // The connections go first, so no event reaches this menu while the base class takes it down.
    m_Disposables.Dispose();
    if (m_LoadingProgressManager) m_LoadingProgressManager->LoadingProgressUpdated.RemoveAll(this);
    if (m_OffersManager) m_OffersManager->OfferForGoldStartPurchasing.RemoveAll(this);
    if (m_AlienGiftManager) m_AlienGiftManager->ClaimingOfNoneInAppStarted.RemoveAll(this);
    if (m_DealsManager) m_DealsManager->ClaimingOfNoneInAppStarted.RemoveAll(this);
    GUIMenu::OnDestroy();
}

Engine::Task<> SystemMenu::ShowStartUpLoading() {
    // The loading overlay translates the id as it writes the title, so the texts have to be there
    // before the first show.
    co_await m_Localization->waitForInit.task();
    ShowLoading(m_GameLauncher->isFirstStartUp() ? "ID_Loading" : "ID_LoadingMenu");
}

// Handles what the launcher collected before this menu could listen. The order goes by kind and
// not by arrival: downloads, download errors, server errors, terms, then the ATT prompt. For
// example, a kept server error followed by a download event is replayed with the download first.
// Kept events of other kinds are dropped with the list.
void SystemMenu::ReplayLoadingEvents() {
    const auto& kept = m_GameLauncher->loadingEventsList();
    if (kept && !kept->empty()) {
        // Copied: a handler may publish again, and the launcher's list is still collecting.
        // Those that came in since the subscription were handled already.
        std::vector<Engine::Ref<Engine::Object>> events;
        // Compared by address: the same event object that a handler has already remembered is left
        // out of the replay.
        for (const auto& event : *kept)
            if (std::ranges::find(m_HandledBeforeReplay, event.object()) == m_HandledBeforeReplay.end())
                events.push_back(event);
        for (const auto& event : events)
            if (auto download = event.As<Tarnwick::Core::AssetDownloadEvent>()) OnAssetDownload(download);
        for (const auto& event : events)
            if (auto error = event.As<Tarnwick::Core::AssetDownloadError>()) OnAssetDownloadError(error);
        for (const auto& event : events)
            if (auto error = event.As<ServerError>()) OnServerError(error);
        for (const auto& event : events)
            if (auto terms = event.As<ShowTermsEvent>()) OnShowTerms(terms);
        for (const auto& event : events)
            if (auto att = event.As<ShowATTEvent>()) OnShowAtt(att);
    }
    m_GameLauncher->ClearLoadingEvents();
    // Set after the replay, so the replayed handlers still add their events to
    // m_HandledBeforeReplay. That does no harm, since `events` is already filled and the list is
    // emptied next. From here on Remember does nothing and the list stays empty.
    m_Replayed = true;
    m_HandledBeforeReplay.clear();
}

// Notes an event that arrives between the subscription and the replay. The launcher may hold the
// same object in its list, and without the note it would be handled twice. The handlers of the
// five replayed kinds call this first; a kind added to the replay needs the same call. Just the
// address is kept, for comparison, so the event is not kept alive by it.
void SystemMenu::Remember(const Engine::Object& event) {
    if (!m_Replayed) m_HandledBeforeReplay.push_back(&event);
}

// Call this after showing a window, not before, since the new one would otherwise lie above the
// errors. Windows that are not active are skipped, so calling it with no error open changes
// nothing.
void SystemMenu::MakeSureErrorsAreOnTop() {
    for (Tarnwick::Core::GUIWindow* window :
         {static_cast<Tarnwick::Core::GUIWindow*>(m_ConfirmDialog.get()),
          static_cast<Tarnwick::Core::GUIWindow*>(m_AccountBannedOverlay.get()),
          static_cast<Tarnwick::Core::GUIWindow*>(m_NewVersionAvailableOverlay.get()),
          static_cast<Tarnwick::Core::GUIWindow*>(m_MaintenanceOverlay.get())})
        if (window && window->gameObject().activeSelf()) window->SetAsCorrectSibling();
}

// Takes a translation id; a text to be shown as it stands has to go to the overlay directly, as
// OnDebugAction does. If the cover is already up, this changes its title and clears its
// percentage.
void SystemMenu::ShowLoading(const std::string& titleId) {
    m_LoadingOverlay->ShowOverlay(titleId, true);
    MakeSureErrorsAreOnTop();
}

// No count is kept of who asked for the cover: one call lifts it, whichever handler showed it
// last.
void SystemMenu::HideLoading() { m_GuiModule->HideOverlay(m_LoadingOverlay); }

// Spares the loading cover because the callers show it next: if it is already up it stays up and
// just gets a new title.
void SystemMenu::HideOverlaysButLoading() { m_GuiModule->HideOtherOverlays(m_LoadingOverlay); }

// Server errors.

std::string SystemMenu::MaintenanceUrl(const ServerError& error) {
    // Gives the empty text for another kind of error and for a maintenance reply without a "url"
    // entry. The value is passed on as received; MaintenanceOverlay filters it when storing it and
    // hides its more-info button if nothing is left.
    const auto* maintenance = dynamic_cast<const Tarnwick::Core::MaintenanceServerError*>(&error);
    if (!maintenance) return {};
    const auto& data = maintenance->data();
    const auto found = data.find("url");
    return found == data.end() ? std::string() : found->second;
}

// Info errors are told to the player and need no answer to the request; the others end in a dialog
// whose answer retries or cancels it, unless the client is too old. A request error leaves
// m_ClaimShown and the claim's cover as they are, so a retried claim stays covered.
void SystemMenu::OnServerError(const Engine::Ref<ServerError>& error) {
    Remember(*error);
    // A claim the server refused sends no finished action that would lift its overlay.
    if (error->isInfoError() && std::exchange(m_ClaimShown, false)) HideLoading();
    if (error->isInfoError())
        ShowInfoError(error);
    else
        ShowRequestError(error);
}

// The cases are tried in order, and the first that fits decides: an outdated client gets the
// update overlay and no dialog, an error that allows offline play gets the two-button choice, and
// the rest get one button.
void SystemMenu::ShowRequestError(const Engine::Ref<ServerError>& error) {
    // The class is final: a match is the exact class.
    if (error.As<Tarnwick::Core::OldClientServerError>()) {
        m_GuiModule->ShowOverlay(m_NewVersionAvailableOverlay);
        MakeSureErrorsAreOnTop();
        return;
    }
    // Changes just the title; the text and the buttons are chosen as for other errors.
    const bool otherDevice = static_cast<bool>(error.As<Tarnwick::Core::AccountUsedOnOtherDeviceServerError>());
    const std::string title = m_Localization->Localize(otherDevice ? "ID_AccountError" : "ID_Error");
    const std::string text = m_Localization->Localize(error->error());
    // Comes before the canRetry question, so an error that allows offline play offers its own
    // retry button whatever canRetry says.
    if (m_OfflineManager && m_OfflineManager->IsServerErrorViableForOfflineChange(error))
        return ShowOfflineChoice(error, title, text);
    // Read once, so the button's label and what the button does agree even if the error's state
    // changes while the dialog is open.
    const bool canRetry = error->canRetry();
    // The flag is ignored because there is a single button. The copied reference keeps the error
    // alive until the dialog lets go of the answer.
    auto answer = [error, canRetry](bool) {
        if (canRetry)
            error->Retry();
        else
            error->Cancel();
    };
    m_ConfirmDialog->ShowDialog(Kelvo::ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        title, text, answer, m_Localization->Localize(canRetry ? "ID_Retry" : "ID_ReLog"), true));
    MakeSureErrorsAreOnTop();
}

// The first button, answered as true, means offline, and the second means retry. When the game is
// online the first reads "ID_PlayOffline": it cancels the request and switches modes. When it is
// already offline it reads "ID_StayOffline" and just cancels the request.
void SystemMenu::ShowOfflineChoice(const Engine::Ref<ServerError>& error, const std::string& title,
                                   const std::string& text) {
    const bool active = m_OfflineManager->isActive();
    // Held weakly, so an open dialog does not keep the manager alive; if it is gone, the request
    // is still cancelled.
    Engine::Weak<OfflineManager> offline = m_OfflineManager;
    auto answer = [error, active, offline](bool goOffline) {
        if (!goOffline) return error->Retry();
        // The waiting request is ended before the switch, so it is not left open across the change
        // of mode.
        error->Cancel();
        // Asked twice on purpose: `active` is the state when the dialog was built, the second test
        // the state at the tap. A switch made meanwhile is not started again.
        if (auto manager = offline.Lock(); manager && !active && !manager->isActive())
            manager->SwitchToOfflineModeAsync();
    };
    m_ConfirmDialog->ShowDialog(Kelvo::ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        title, text, answer, m_Localization->Localize(active ? "ID_StayOffline" : "ID_PlayOffline"),
        m_Localization->Localize("ID_Retry"), true));
    MakeSureErrorsAreOnTop();
}

void SystemMenu::OnOfflineModeChanged(const Engine::Ref<OfflineModeChangedEvent>& event) {
    using State = OfflineModeChangedEvent::State;
    // A switch normally runs from connecting through loading to an end. When loading starts, other
    // overlays and dialogs are cleared, as they belong to the mode being left. Both ends lift the
    // cover, so a failed switch does not leave the player behind it.
    switch (event->state()) {
        case State::ConnectingServer:
            return ShowLoading("ID_Connecting");
        case State::LoadingStarted:
            HideOverlaysButLoading();
            m_GuiModule->HideAllDialogs();
            return ShowLoading("ID_Loading");
        case State::Finished:
        case State::Failed:
            return HideLoading();
    }
    // Reached just for a value outside the four states, since each case returns.
    throw std::out_of_range("SystemMenu: an unknown offline-mode state");
}

// Handles a ban, maintenance and a missing player. An info error of another kind shows nothing
// here; OnServerError has at most lifted a claim's cover for it.
void SystemMenu::ShowInfoError(const Engine::Ref<ServerError>& error) {
    // The class is final: a match is the exact class.
    if (error.As<Tarnwick::Core::PlayerBannedServerError>()) {
        m_GuiModule->ShowOverlay(m_AccountBannedOverlay);
        MakeSureErrorsAreOnTop();
        return;
    }
    // The class is final: a match is the exact class.
    if (error.As<Tarnwick::Core::MaintenanceServerError>()) {
        Engine::Weak<PlayerManager> players = m_PlayerManager;
        // Closes a loop: a tap asks for the player data; if the server is still closed, its reply
        // comes back through OnServerError and UpdateData renews the open overlay; if the data
        // arrives, OnGetData hides it. The weak reference turns a tap after the player manager is
        // gone into a mere log line.
        auto tryAgain = [players] {
            Engine::Log::Info("Calling Get Player Data");
            if (auto manager = players.Lock()) manager->GetPlayerData();
        };
        // An overlay that is already up gets the new callback and link without a second show,
        // which would reset the rest of its try-again button.
        if (m_MaintenanceOverlay->isOverlayShown())
            m_MaintenanceOverlay->UpdateData(tryAgain, MaintenanceUrl(*error));
        else
            m_MaintenanceOverlay->ShowOverlay(tryAgain, MaintenanceUrl(*error));
        return;
    }
    // The single button wipes the local profile and quits the game, so the text has to be read as
    // a notice and not as a question.
    if (error.As<PlayerDoesntExists>()) {
        Engine::Weak<SystemMenu> self(this);
        m_ConfirmDialog->ShowDialog(Kelvo::ConfirmDialog::ConfirmData::CreateOneButtonDialog(
            m_Localization->Localize("ID_Error"), m_Localization->Localize("ID_PlayerDoesntExistsText"),
            [self](bool) {
                if (auto menu = self.Lock()) menu->DeleteProfile().Forget();
            },
            m_Localization->Localize("ID_Ok"), true));
    }
}

// The order matters. Signing out comes first, and if it throws, nothing is deleted and the game
// keeps running, so the player can meet the error again with the profile intact. Clearing first
// could leave an account signed in over an empty profile. Quitting comes last, after the data is
// cleared.
Engine::Task<> SystemMenu::DeleteProfile() {
    try {
        // A module that is not ready is passed over, and the data is cleared all the same.
        if (m_Authentication->isModuleReady()) co_await m_Authentication->SignoutOfAllAccountsAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error("#Profile# Signing out failed, the profile stays: {}", error.what());
        co_return;
    }
    m_PersistenceModule->ClearAllData();
    Engine::InputSystem::Quit();
}

// Loading and waiting.

void SystemMenu::OnMissionLoadingStarted(const Engine::Ref<MissionLoadingStartedEvent>& event) {
    const auto& mission = event->mission;
    if (!mission) return;
    auto campaign = mission.As<CampaignMission>();
    // Campaign mission 1 gets the plain cover; other campaign missions go on to the hero showcase
    // below.
    if (campaign && campaign->missionId() == 1) {
        ShowLoading("ID_Loading");
        return;
    }
    // A versus match loads behind the search overlay that found it.
    if (mission.As<PlayerVsPlayerMission>() && m_MultiplayerLoadingOverlay &&
        m_MultiplayerLoadingOverlay->isOverlayShown())
        return;
    m_HeroShowcaseLoadingOverlay->ShowOverlay(mission->leader(), mission->wingMan1(), mission->wingMan2());
    MakeSureErrorsAreOnTop();
}

// Daily ops and the dark zone announce their loading by events of their own, so they need no test
// for the mission's kind; an event without a mission shows nothing.
void SystemMenu::OnDailyOpLoadingStarted(const Engine::Ref<DailyOpLoadingStartedEvent>& event) {
    if (const auto& mission = event->dailyOp) {
        m_HeroShowcaseLoadingOverlay->ShowOverlay(mission->leader(), mission->wingMan1(), mission->wingMan2());
        MakeSureErrorsAreOnTop();
    }
}

void SystemMenu::OnDarkZoneLoadingStarted(const Engine::Ref<DarkZoneLoadingStartedEvent>& event) {
    if (const auto& mission = event->darkZone) {
        m_HeroShowcaseLoadingOverlay->ShowOverlay(mission->leader(), mission->wingMan1(), mission->wingMan2());
        MakeSureErrorsAreOnTop();
    }
}

void SystemMenu::OnTutorialLoadingStarted(const Engine::Ref<TutorialLoadingStartedEvent>&) {
    // Where the tutorial overlay is not supplied, the plain loading cover does its work.
    if (!m_TutorialLoadingOverlay) {
        ShowLoading("ID_Loading");
        return;
    }
    // The first mission's own overlay, with its percentage, takes over from the start-up's.
    HideLoading();
    m_TutorialLoadingOverlay->ShowOverlay();
    MakeSureErrorsAreOnTop();
}

// The event does not tell which cover was raised, so each one that the loading handlers may have
// shown or left standing is hidden: the plain one, the showcase, the tutorial's and the versus
// search.
void SystemMenu::OnMissionLoadingFailed(const Engine::Ref<MissionLoadingFailedEvent>&) {
    HideLoading();
    m_GuiModule->HideOverlay(m_HeroShowcaseLoadingOverlay);
    // The first mission's scenes may fail to load as well as any other's.
    if (m_TutorialLoadingOverlay) m_GuiModule->HideOverlay(m_TutorialLoadingOverlay);
    if (m_MultiplayerLoadingOverlay) m_GuiModule->HideOverlay(m_MultiplayerLoadingOverlay);
}

void SystemMenu::OnPlayerDataRefresh(const Engine::Ref<PlayerDataRefresh>& event) {
    // Only a start is acted on; an event without the flag leaves the waiting overlay as it is.
    if (event->started) m_GuiModule->ShowOverlay(m_WaitingOverlay);
}

void SystemMenu::OnPlayerDataRefreshCancelled(const Engine::Ref<PlayerDataRefreshCancelled>&) {
    m_GuiModule->HideOverlay(m_WaitingOverlay);
}

void SystemMenu::OnGetData(const Engine::Ref<GetKelvoDataServerAction>& action) {
    // A reply that failed keeps the maintenance overlay up, and with it the player's way to ask
    // again.
    if (m_MaintenanceOverlay->isOverlayShown() && action->isSuccess()) m_GuiModule->HideOverlay(m_MaintenanceOverlay);
}

void SystemMenu::OnRelog(const Engine::Ref<RelogEvent>& event) {
    // The end is tested first, so an event that carried both flags would lift the cover; one with
    // neither does nothing.
    if (event->isEnd) {
        // The menu takes the cover away when the new player data comes; a re-login during a mission has no menu
        // to do that, and would leave the game behind it for good.
        HideLoading();
        return;
    }
    if (!event->isStart) return;
    // Whatever is open belongs to the session being left, so it is cleared before the cover gets
    // its new title.
    HideOverlaysButLoading();
    m_GuiModule->HideAllDialogs();
    ShowLoading("ID_Reloging");
}

void SystemMenu::OnPurchaseProcessing(const Engine::Ref<Tarnwick::Core::PurchaseProcessingEvent>&) {
    ShowLoading("ID_ProcessingPurchase");
}

// The purchase is not over yet: the cover stays and changes its title, and OnInApplicationPurchase
// lifts it. A failure at either stage lifts it through the two handlers below.
void SystemMenu::OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>&) {
    ShowLoading("ID_Purchasing");
}

void SystemMenu::OnPurchaseProcessingFailed(const Engine::Ref<Tarnwick::Core::PurchaseProcessingFailedEvent>&) {
    HideLoading();
}

void SystemMenu::OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>&) { HideLoading(); }

void SystemMenu::OnInApplicationPurchase(const Engine::Ref<IInApplicationPurchaseAction>&) {
    // Reset together with the cover; a flag left standing would make a later, unrelated info error
    // lift a cover that belongs to something else.
    m_ClaimShown = false;
    HideLoading();
}

void SystemMenu::OnDebugAction(const Engine::Ref<IDebugAction>& action) {
    // A developer's label, shown as it stands.
    m_LoadingOverlay->ShowOverlay(action->guiText(), false);
    MakeSureErrorsAreOnTop();
    m_GuiModule->HideAllDialogs();
}

// The progress carries no hint of which cover it belongs to, so it goes to each of the four that
// is shown now. Hidden ones are skipped and keep their old percentage.
void SystemMenu::OnLoadingProgressUpdated(float progress) {
    if (m_LoadingOverlay->isOverlayShown()) m_LoadingOverlay->UpdateProgress(progress);
    if (m_MultiplayerLoadingOverlay && m_MultiplayerLoadingOverlay->isOverlayShown())
        m_MultiplayerLoadingOverlay->UpdateProgress(progress);
    if (m_TutorialLoadingOverlay && m_TutorialLoadingOverlay->isOverlayShown())
        m_TutorialLoadingOverlay->UpdateProgress(progress);
    if (m_HeroShowcaseLoadingOverlay->isOverlayShown()) m_HeroShowcaseLoadingOverlay->UpdateProgress(progress);
}

void SystemMenu::OnOfferForGoldStartPurchasing(bool claimingForFree) {
    // Tells OnServerError that the cover belongs to a claim, so that a refusal by the server lifts
    // it. The argument affects just the title.
    m_ClaimShown = true;
    ShowLoading(claimingForFree ? "ID_Claiming" : "ID_Purchasing");
}

void SystemMenu::OnClaimingOfNoneInAppStarted() {
    m_ClaimShown = true;
    ShowLoading("ID_Claiming");
}

void SystemMenu::OnRetryTimeout(const Engine::Ref<Tarnwick::Core::RetryTimeoutEvent>& event) {
    m_TimeoutOverlay->ShowOverlay(event->retryNumber);
}

// Downloads.

void SystemMenu::OnAssetDownload(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& event) {
    Remember(*event);
    // A download that needs no consent goes straight to its progress overlay.
    if (!event->askUser()) return ShowDownloading(event);
    Engine::Weak<SystemMenu> self(this);
    m_DownloadDialog->ShowDialog(*event, [event, self](DownloadDialog::CloseAction action) {
        // The wait may have ended before the player answers; the event must not be answered a
        // second time, so a late tap does nothing.
        if (event->waitForInput().task().IsDone()) return;
        auto menu = self.Lock();
        // Any answer other than Close counts as consent.
        if (action != DownloadDialog::CloseAction::Close) {
            // The event is held strongly and the menu weakly: whoever waits for the answer gets it
            // even if the menu is gone, and then just the overlay is left out.
            event->Ok();
            if (menu) menu->ShowDownloading(event);
            return;
        }
        event->Cancel();
        if (menu) menu->HideLoading();
    });
}

void SystemMenu::ShowDownloading(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& event) {
    // Without the overlay the download still runs, but shows no progress and hooks nothing to its
    // end.
    if (!m_DownloadingOverlay) return;
    m_DownloadingOverlay->ShowOverlay(event);
    MakeSureErrorsAreOnTop();
    event->Finished.Add(this, [this] { HideDownloading(); });
}

void SystemMenu::HideDownloading() {
    // Reached both from the end of a download and from the answers to a download error; the test
    // makes a second call do nothing.
    if (m_DownloadingOverlay && m_DownloadingOverlay->isOverlayShown()) m_GuiModule->HideOverlay(m_DownloadingOverlay);
}

// Offers a download ahead of need, as a single one or as the whole batch. This kind is not part of
// the replay, so it has no call to Remember. Closing the dialog cancels the offer and lifts the
// loading cover; the other answers leave the cover to the code that raised it.
void SystemMenu::OnAssetsPredownload(const Engine::Ref<AssetsPredownloadEvent>& event) {
    Engine::Weak<SystemMenu> self(this);
    m_DownloadDialog->ShowDialog(*event, [event, self](DownloadDialog::CloseAction action) {
        switch (action) {
            case DownloadDialog::CloseAction::Download:
                event->Download();
                break;
            case DownloadDialog::CloseAction::DownloadAll:
                event->DownloadBatch();
                break;
            case DownloadDialog::CloseAction::Close:
                event->Cancel();
                if (auto menu = self.Lock()) menu->HideLoading();
                break;
        }
    });
}

void SystemMenu::OnAssetDownloadError(const Engine::Ref<Tarnwick::Core::AssetDownloadError>& error) {
    Remember(*error);
    // With neither way out there is nothing to offer the player, so no dialog appears.
    if (!error->canCancel() && !error->canRetry()) return;
    const std::string title = m_Localization->Localize("ID_Error");
    // The translation id is built from the error type's name, so each type that can get here needs
    // a text with this prefix, and renaming a type changes the id that is looked up.
    const std::string text =
        m_Localization->Localize(std::string("ID_DownloadError_") + Tarnwick::Core::NameOf(error->errorType));
    Engine::Weak<SystemMenu> self(this);
    // Shared by the answers that end the load. It lifts both the loading cover and the download
    // progress, since either may be up, and does nothing once the menu is gone.
    auto hideLoading = [self] {
        if (auto menu = self.Lock()) {
            menu->HideLoading();
            menu->HideDownloading();
        }
    };
    using Data = Kelvo::ConfirmDialog::ConfirmData;
    // Three dialogs for the three combinations left: both ways, cancel alone, retry alone. With
    // two buttons, true means retry.
    if (error->canCancel() && error->canRetry()) {
        m_ConfirmDialog->ShowDialog(Data::CreateTwoButtonsDialog(
            title, text,
            [error, hideLoading](bool retry) {
                // A retry carries on with the same load, so the covers stay up; only the cancel
                // below takes them away.
                if (retry) {
                    error->Retry();
                    return;
                }
                error->Cancel();
                hideLoading();
            },
            m_Localization->Localize("ID_Retry"), m_Localization->Localize("ID_ConfirmAssetsCancel"), true));
    } else if (error->canCancel()) {
        m_ConfirmDialog->ShowDialog(Data::CreateOneButtonDialog(
            title, text,
            [error, hideLoading](bool) {
                error->Cancel();
                hideLoading();
            },
            m_Localization->Localize("ID_Ok"), true));
    } else {
        m_ConfirmDialog->ShowDialog(Data::CreateOneButtonDialog(
            title, text,
            [error, hideLoading](bool) {
                error->Retry();
                hideLoading();
            },
            m_Localization->Localize("ID_Retry"), true));
    }
    MakeSureErrorsAreOnTop();
}

// The start-up's prompts.

void SystemMenu::OnShowTerms(const Engine::Ref<ShowTermsEvent>& event) {
    Remember(*event);
    ShowTermsWhenReady(event).Forget();
}

void SystemMenu::OnShowAtt(const Engine::Ref<ShowATTEvent>& event) {
    Remember(*event);
    ShowAttWhenReady(event).Forget();
}

// The event is taken by value: a coroutine keeps its parameters in its own frame, while a
// reference could outlive the caller's event by the time the waits are over. The dialog is shown
// after the texts are ready and one more frame has passed.
Engine::Task<> SystemMenu::ShowTermsWhenReady(Engine::Ref<ShowTermsEvent> event) {
    co_await m_Localization->waitForInit.task();
    co_await Engine::Wait::NextFrame();
    m_TermsDialog->Show(event);
}

// Follows the same path as the terms, again with the event by value. Neither prompt waits for the
// other here: when both are replayed, the terms are merely started first.
Engine::Task<> SystemMenu::ShowAttWhenReady(Engine::Ref<ShowATTEvent> event) {
    co_await m_Localization->waitForInit.task();
    co_await Engine::Wait::NextFrame();
    m_AttPromptDialog->Show(event);
}

}  // namespace Kelvo
