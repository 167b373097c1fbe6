#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {
class AssetDownloadError;
class AssetDownloadEvent;
class Authentication;
class EventAggregator;
class LocalizationModule;
class PersistenceModule;
class PurchaseFailedEvent;
class PurchaseProcessingEvent;
class PurchaseProcessingFailedEvent;
class PurchaseSucceededEvent;
class RetryTimeoutEvent;
class ServerError;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AccountBannedOverlay;
class AlienGiftManager;
class DealsManager;
namespace Offers {
class OffersManager;
}
class ATTPromptDialogue;
class AssetsPredownloadEvent;
class DownloadDialog;
class DownloadingOverlay;
class ConfirmDialog;
class DailyOpLoadingStartedEvent;
class DarkZoneLoadingStartedEvent;
class GameLauncher;
class GetKelvoDataServerAction;
class HeroShowcaseLoadingOverlay;
class IDebugAction;
class IInApplicationPurchaseAction;
class LoadingProgressManager;
class LoadingOverlay;
class TutorialLoadingOverlay;
class MultiplayerLoadingOverlay;
class MaintenanceOverlay;
class MissionLoadingStartedEvent;
class MissionLoadingFailedEvent;
class NewVersionAvailableOverlay;
class OfflineManager;
class OfflineModeChangedEvent;
class PlayerDataRefresh;
class PlayerDataRefreshCancelled;
class PlayerManager;
class RelogEvent;
class ShowATTEvent;
class ShowTermsEvent;
class TermsDialog;
class TimeoutOverlay;
class TutorialLoadingStartedEvent;
class WaitingOverlay;

/// The menu of the layer above every scene: the loading, waiting and error windows that must be able to appear over
/// anything, and the handlers that show them for the bus's events (server errors, loading, purchases, refreshes,
/// re-login, downloads, time-outs, and the start-up's terms and tracking prompts). Events published before it
/// existed are replayed from the launcher's list.
class SystemMenu : public Tarnwick::Core::GUIMenu {
public:
    static void Describe(Engine::Type<SystemMenu>& type) {
        type.Name("Kelvo::SystemMenu").Base<Tarnwick::Core::GUIMenu>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<GameLauncher> gameLauncher,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                   Engine::Ref<LoadingOverlay> loadingOverlay,
                   Engine::Ref<HeroShowcaseLoadingOverlay> heroShowcaseLoadingOverlay,
                   Engine::Ref<WaitingOverlay> waitingOverlay,
                   Engine::Ref<NewVersionAvailableOverlay> newVersionAvailableOverlay,
                   Engine::Ref<TimeoutOverlay> timeoutOverlay, Engine::Ref<AccountBannedOverlay> accountBannedOverlay,
                   Engine::Ref<MaintenanceOverlay> maintenanceOverlay, Engine::Ref<ConfirmDialog> confirmDialog,
                   Engine::Ref<TermsDialog> termsDialog, Engine::Ref<ATTPromptDialogue> attPromptDialog,
                   Engine::Ref<DownloadDialog> downloadDialog,
                   Engine::Optional<Engine::Ref<LoadingProgressManager>> loadingProgressManager = {},
                   Engine::Optional<Engine::Ref<TutorialLoadingOverlay>> tutorialLoadingOverlay = {},
                   Engine::Optional<Engine::Ref<OfflineManager>> offlineManager = {},
                   Engine::Optional<Engine::Ref<DownloadingOverlay>> downloadingOverlay = {},
                   Engine::Optional<Engine::Ref<MultiplayerLoadingOverlay>> multiplayerLoadingOverlay = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<AlienGiftManager>> alienGiftManager = {},
                   Engine::Optional<Engine::Ref<DealsManager>> dealsManager = {});

    /// The link of a maintenance reply's details, or the empty text.
    static std::string MaintenanceUrl(const Tarnwick::Core::ServerError& error);

private:
    void Start() override;
    void OnDestroy() override;
    void Subscribe();
    Engine::Task<> ShowStartUpLoading();
    void ReplayLoadingEvents();
    /// Notes an event that came in before the replay, which then skips it.
    void Remember(const Engine::Object& event);
    void MakeSureErrorsAreOnTop();
    void ShowLoading(const std::string& titleId);

    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void ShowRequestError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void ShowInfoError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    Engine::Task<> DeleteProfile();

    void OnMissionLoadingStarted(const Engine::Ref<MissionLoadingStartedEvent>& event);
    void OnDailyOpLoadingStarted(const Engine::Ref<DailyOpLoadingStartedEvent>& event);
    void OnDarkZoneLoadingStarted(const Engine::Ref<DarkZoneLoadingStartedEvent>& event);
    void OnTutorialLoadingStarted(const Engine::Ref<TutorialLoadingStartedEvent>& event);
    /// A launch the server refused closes the loading overlay it opened, or it would cover the menu for good.
    void OnMissionLoadingFailed(const Engine::Ref<MissionLoadingFailedEvent>& event);
    void OnPlayerDataRefresh(const Engine::Ref<PlayerDataRefresh>& event);
    void OnPlayerDataRefreshCancelled(const Engine::Ref<PlayerDataRefreshCancelled>& event);
    void OnGetData(const Engine::Ref<GetKelvoDataServerAction>& action);
    void OnRelog(const Engine::Ref<RelogEvent>& event);
    void OnPurchaseProcessing(const Engine::Ref<Tarnwick::Core::PurchaseProcessingEvent>& event);
    void OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& event);
    void OnPurchaseProcessingFailed(const Engine::Ref<Tarnwick::Core::PurchaseProcessingFailedEvent>& event);
    void OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>& event);
    void OnInApplicationPurchase(const Engine::Ref<IInApplicationPurchaseAction>& action);
    void OnDebugAction(const Engine::Ref<IDebugAction>& action);
    void OnLoadingProgressUpdated(float progress);
    /// An offer bought for gold, or taken for free.
    void OnOfferForGoldStartPurchasing(bool claimingForFree);
    /// A gift or a deal claimed without a store purchase.
    void OnClaimingOfNoneInAppStarted();
    void OnAssetDownload(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& event);
    void OnAssetsPredownload(const Engine::Ref<AssetsPredownloadEvent>& event);
    void OnAssetDownloadError(const Engine::Ref<Tarnwick::Core::AssetDownloadError>& error);
    void OnShowTerms(const Engine::Ref<ShowTermsEvent>& event);
    void OnShowAtt(const Engine::Ref<ShowATTEvent>& event);
    Engine::Task<> ShowTermsWhenReady(Engine::Ref<ShowTermsEvent> event);
    Engine::Task<> ShowAttWhenReady(Engine::Ref<ShowATTEvent> event);
    void OnRetryTimeout(const Engine::Ref<Tarnwick::Core::RetryTimeoutEvent>& event);
    void OnOfflineModeChanged(const Engine::Ref<OfflineModeChangedEvent>& event);
    /// The error of a player who may go on offline offers that beside the retry.
    void ShowOfflineChoice(const Engine::Ref<Tarnwick::Core::ServerError>& error, const std::string& title,
                           const std::string& text);
    void HideLoading();
    /// Covers the screen with the download until the content is on the device.
    void ShowDownloading(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& event);
    void HideDownloading();
    void HideOverlaysButLoading();

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<LoadingOverlay> m_LoadingOverlay;
    Engine::Ref<HeroShowcaseLoadingOverlay> m_HeroShowcaseLoadingOverlay;
    Engine::Ref<TutorialLoadingOverlay> m_TutorialLoadingOverlay;
    Engine::Ref<MultiplayerLoadingOverlay> m_MultiplayerLoadingOverlay;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<AlienGiftManager> m_AlienGiftManager;
    Engine::Ref<DealsManager> m_DealsManager;
    /// The loading overlay stands for a claim or a gold purchase whose answer is awaited.
    bool m_ClaimShown = false;
    Engine::Ref<WaitingOverlay> m_WaitingOverlay;
    Engine::Ref<NewVersionAvailableOverlay> m_NewVersionAvailableOverlay;
    Engine::Ref<TimeoutOverlay> m_TimeoutOverlay;
    Engine::Ref<AccountBannedOverlay> m_AccountBannedOverlay;
    Engine::Ref<MaintenanceOverlay> m_MaintenanceOverlay;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<TermsDialog> m_TermsDialog;
    Engine::Ref<ATTPromptDialogue> m_AttPromptDialog;
    Engine::Ref<DownloadDialog> m_DownloadDialog;
    Engine::Ref<DownloadingOverlay> m_DownloadingOverlay;
    Engine::Ref<LoadingProgressManager> m_LoadingProgressManager;
    Engine::Ref<OfflineManager> m_OfflineManager;
    bool m_ConnectedEvents = false;
    bool m_Replayed = false;
    std::vector<const Engine::Object*> m_HandledBeforeReplay;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
