/*
 * Decides whether an analytics event may go out, and to which service. InitAsync leaves a separate
 * coroutine waiting for the consent decision; the first decision, taken by AcceptConsent, starts
 * the Vantor service and, a frame later, the reporters and the mobile SDK. Reporters hand finished
 * events to ReportCustomEvent, which checks the consent in force and the values' types, then calls
 * SendToVantor and SendToFirebase as the flags ask. An exception from one service is logged here
 * and reaches neither the other service nor the reporter. After Dispose a late decision is
 * ignored.
 */
#include "game/analytics/AnalyticsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/device/LocaleTools.h"
#include "framework/server/device/ObbChecker.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "framework/server/services/FirebaseServiceLoader.h"
#include "framework/server/services/IPlatformServices.h"
#include "framework/server/services/IVantorServices.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/CommonEventsRelay.h"
#include "game/analytics/GeneralEventsRelay.h"
#include "game/analytics/RewardsEventAnalytics.h"
#include "game/analytics/client/ClientAnalytics.h"
#include "game/analytics/client/ErrorAnalytics.h"
#include "game/analytics/client/MissionPerformanceAnalytics.h"
#include "game/analytics/client/ServerRequestsAnalytics.h"
#include "game/analytics/features/AlienGiftAnalytics.h"
#include "game/analytics/features/AssetDownloadingAnalytics.h"
#include "game/analytics/features/DarkZoneQuickWinAnalytics.h"
#include "game/analytics/features/MenuTutorialAnalytics.h"
#include "game/analytics/features/TaskAnalytics.h"
#include "game/analytics/missions/MissionInfoAnalytics.h"
#include "game/analytics/modes/ArenaAnalytics.h"
#include "game/analytics/modes/HolidayArenaAnalytics.h"
#include "game/analytics/modes/PvPMissionAnalytics.h"
#include "game/analytics/modes/TitanAnalytics.h"
#include "game/analytics/roster/AscensionAnalytics.h"
#include "game/analytics/roster/CatalystLabAnalytics.h"
#include "game/analytics/roster/HeroAssemblyAnalytics.h"
#include "game/analytics/session/SessionAnalytics.h"
#include "game/analytics/session/SessionCurrencyAnalytics.h"
#include "game/analytics/social/AllianceAnalytics.h"
#include "game/analytics/social/AllianceTasksAnalytics.h"
#include "game/analytics/social/VipChatAnalytics.h"
#include "game/analytics/stores/BlackMarketAnalytics.h"
#include "game/analytics/stores/StorePurchaseAnalytics.h"
#include "game/analytics/stores/VersusMarketAnalytics.h"
#include "game/analytics/stores/VipLevelAnalytics.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(AnalyticsManager);

namespace {

// Numbers and booleans keep their JSON type, and none becomes a default Json. What is left at the
// end is a char, sent as a one-letter text, since ReportCustomEvent has already cancelled events
// with unsupported values.
Engine::Json VantorValue(const AnalyticValue& value) {
    if (value.isNone()) return Engine::Json();
    if (value.isText()) return Engine::Json(value.Text());
    if (value.isInteger()) return Engine::Json(value.Integer());
    if (value.isFloating()) return Engine::Json(value.Floating());
    if (const auto* flag = std::get_if<bool>(&value.storage())) return Engine::Json(*flag);
    return Engine::Json(value.Text());
}

// Only integers and floating numbers keep their type; a boolean goes as "True" or "False". None
// would become an empty text here, so SendToFirebase leaves such values out beforehand.
Tarnwick::Core::SdkEventParameter SdkParameter(const std::string& key, const AnalyticValue& value) {
    if (value.isInteger()) return {key, value.Integer()};
    if (value.isFloating()) return {key, value.Floating()};
    return {key, CutCodePoints(value.Text(), AnalyticsManager::kFirebaseMaxText)};
}

}  // namespace

void AnalyticsManager::Construct(Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::IFirebaseServiceLoader>> firebaseService,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::IPlatformServices>> platform,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::IVantorServices>> vantor,
                                 Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                 Engine::Optional<Engine::Ref<Engine::Container>> diContainer) {
    m_GdprModule = std::move(gdprModule);
    m_ConfigurationsModule = std::move(configurations.value);
    m_FirebaseService = std::move(firebaseService.value);
    m_Platform = std::move(platform.value);
    m_Vantor = std::move(vantor.value);
    m_PlayerManager = std::move(playerManager.value);
    m_DiContainer = std::move(diContainer.value);
}

Engine::Task<> AnalyticsManager::InitAsync() {
    // Each server data event passes the player's id on again, and an empty id is not sent. The
    // catch keeps a failing service from disturbing whoever publishes the event.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
            try {
                if (m_Vantor && !playerId().empty()) m_Vantor->SetExternalUserId(playerId());
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "AnalyticsManager");
            }
        }));
    // The consent module tells only the project's services; this scene's manager waits for the decision, and
    // takes it only while it still exists and has not been disposed.
    [](Engine::Weak<AnalyticsManager> weak, Engine::Ref<Tarnwick::Core::IGDPRModule> gdpr) -> Engine::Task<> {
        // The manager and the module come in as parameters, not captures: the lambda object is
        // gone after this statement, while a coroutine keeps its parameters in its own frame. The
        // weak reference lets the manager be destroyed during the wait, and m_Disposed covers one
        // that still exists but has ended.
        auto consent = co_await gdpr->WaitForConsent();
        if (auto manager = weak.Lock(); manager && !manager->m_Disposed) manager->AcceptConsent(consent);
    }(Engine::Weak<AnalyticsManager>(this), m_GdprModule)
                                                                                                  .Forget();
    // InitAsync finishes here without having waited for the decision, so its caller is not held up
    // by a player who has not answered.
    co_return;
}

void AnalyticsManager::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    // Stored before anything starts, since the Vantor startup may read it through CurrentConsent.
    m_Consent = std::move(consent);
    // The exchange returns the former value, so a second call only replaces the stored decision
    // and does not create the reporters again.
    if (std::exchange(m_Started, true)) return;
    // Both run on their own, so a slow or failing Vantor startup does not hold back the reporters.
    if (m_Vantor) StartVantorAsync().Forget();
    StartReportersAsync().Forget();
}

void AnalyticsManager::Dispose() {
    // Set first, so that a decision arriving from now on is not accepted and cannot create
    // reporters again.
    m_Disposed = true;
    // The reporters are disposed while the list still holds them. The session reporter is in the
    // list as well, so it is disposed here and its second reference released below.
    for (const auto& reporter : m_Reporters) reporter->Dispose();
    m_Reporters.clear();
    m_SessionAnalytics.Reset();
    GameManager::Dispose();
}

// The session reporter exists only once CreateReporters has run, so a pause before that is not
// recorded.
void AnalyticsManager::OnApplicationPause(bool paused) {
    if (m_SessionAnalytics) m_SessionAnalytics->Paused(paused);
}

Engine::Ref<Tarnwick::Core::GdprConsent> AnalyticsManager::CurrentConsent() const {
    // The module's decision follows every update; without one, the decision this manager was given.
    auto current = m_GdprModule ? m_GdprModule->consent() : nullptr;
    return current ? current : m_Consent;
}

std::string AnalyticsManager::playerId() const {
    if (!m_PlayerManager || !m_PlayerManager->data()) return {};
    return m_PlayerManager->data()->playerId();
}

Engine::Task<> AnalyticsManager::StartVantorAsync() {
    auto vantor = m_Vantor;
    try {
        co_await vantor->InitializeAsync("");
        co_await vantor->InitializeAsync("production");
        const auto identifiers = co_await vantor->RequiredConsentIdentifiersAsync();
        // Read after the waits, so a decision changed in the meantime counts. Each identifier gets
        // the same answer, and a refusal is passed on as false instead of being left out.
        const bool optedIn = GDPRExtensions::HasAnalytics(CurrentConsent());
        for (const auto& identifier : identifiers) vantor->ProvideOptInConsent(identifier, optedIn);
    } catch (const Tarnwick::Core::ConsentCheckFailed& failure) {
        Engine::Log::Error("Cant check consent {}", failure.reason);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager");
    }
}

// The mobile SDK starts after the reporters, even when creating them failed. SendToFirebase drops
// the events reported before the SDK is ready.
Engine::Task<> AnalyticsManager::StartReportersAsync() {
    co_await Engine::Wait::NextFrame();
    try {
        CreateReporters();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager");
    }
    co_await StartFirebaseAsync();
}

// The session reporter is made first because later ones receive it in their constructors. An
// exception ends the list at that point: reporters already added stay in it, and the later ones
// are not created.
void AnalyticsManager::CreateReporters() {
    auto& events = eventAggregator();
    m_SessionAnalytics = Engine::New<SessionAnalytics>(
        *this, events,
        SessionAnalytics::Collaborators{Find<Tarnwick::Core::PersistenceModule>(), Find<Wallet>(),
                                        Find<EnergyManager>(), m_PlayerManager, Find<NanobotManager>()});
    // In this order: the reporters that hear one payload report it in this order.
    m_Reporters.push_back(m_SessionAnalytics);
    m_Reporters.push_back(Engine::New<MissionPerformanceAnalytics>(*this, events, Find<Tarnwick::Core::FPSModule>(),
                                                                   Find<PerformanceManager>()));
    m_Reporters.push_back(Engine::New<ServerRequestsAnalytics>(*this, events));
    m_Reporters.push_back(Engine::New<MissionInfoAnalytics>(
        *this, m_SessionAnalytics, events,
        MissionInfoAnalytics::Collaborators{Find<Wallet>(), Find<EnergyManager>(), Find<MissionManager>(),
                                            m_PlayerManager, Find<Tarnwick::Core::FPSModule>(),
                                            Find<PerformanceManager>(), Find<SettingsManager>()}));
    m_Reporters.push_back(Engine::New<RewardsEventAnalytics::Reporter>(*this, m_SessionAnalytics, events));
    m_Reporters.push_back(Engine::New<GeneralEventAnalytics::Relay>(*this, events, m_SessionAnalytics));
    m_Reporters.push_back(Engine::New<ErrorAnalytics>(*this, m_SessionAnalytics, events));
    m_Reporters.push_back(Engine::New<AssetDownloadingAnalytics>(*this, m_SessionAnalytics, events));
    m_Reporters.push_back(Engine::New<BlackMarketAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics));
    m_Reporters.push_back(
        Engine::New<ArenaAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics, Find<ArenaManager>()));
    m_Reporters.push_back(Engine::New<ClientAnalytics>(*this, Find<Wallet>(), m_SessionAnalytics));
    m_Reporters.push_back(Engine::New<AllianceAnalytics>(
        *this, events,
        AllianceAnalytics::Services{m_PlayerManager, m_SessionAnalytics, Find<Alliances::AllianceManager>(),
                                    Find<Alliances::AlliancePowerFightManager>()}));
    m_Reporters.push_back(Engine::New<VersusMarketAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics));
    m_Reporters.push_back(Engine::New<SessionCurrencyAnalytics>(*this, m_SessionAnalytics, Find<Wallet>()));
    m_Reporters.push_back(Engine::New<HolidayArenaAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics));
    m_Reporters.push_back(
        Engine::New<AscensionAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics, Find<HeroManager>()));
    m_Reporters.push_back(Engine::New<CatalystLabAnalytics>(*this, events, m_PlayerManager, m_SessionAnalytics));
    m_Reporters.push_back(Engine::New<CommonAnalytics::Relay>(*this, events));
    m_Reporters.push_back(Engine::New<AlienGiftAnalytics>(*this, events, m_PlayerManager));
    m_Reporters.push_back(Engine::New<HeroAssemblyAnalytics>(*this, events));
    m_Reporters.push_back(Engine::New<DarkZoneQuickWinAnalytics>(*this, events));
    m_Reporters.push_back(Engine::New<MenuTutorialAnalytics::Reporter>(*this, events));
    m_Reporters.push_back(Engine::New<VipLevelAnalytics>(*this, events, Find<VipManager>()));
    // The function below captures this by value and asks at each call whether the bot progress is
    // saved on the device. Without a bot manager or its progress data the answer is false.
    const auto bots = Find<PVP::PlayerVsBotManager>();
    m_Reporters.push_back(Engine::New<PvPMissionAnalytics>(
        *this, events,
        PvPMissionAnalytics::Sources{Find<PVP::PlayerVsPlayerRoomManager>(), Find<SettingsManager>(),
                                     Find<PVP::PlayerVsPlayerManager>(), m_PlayerManager, [bots] {
                                         return bots && bots->botProgressData() &&
                                                bots->botProgressData()->isSavingOnDevice;
                                     }}));
    m_Reporters.push_back(Engine::New<StorePurchaseAnalytics>(*this, events, m_PlayerManager));
    m_Reporters.push_back(
        Engine::New<TitanAnalytics>(*this, events,
                                    TitanAnalytics::Services{m_PlayerManager, Find<Alliances::AllianceManager>(),
                                                             Find<HeroManager>(), Find<Alliances::TitansManager>()}));
    m_Reporters.push_back(
        Engine::New<AllianceTasksAnalytics>(*this, events, m_PlayerManager, Find<Alliances::AllianceManager>()));
    m_Reporters.push_back(Engine::New<VipChatAnalytics>(*this, events, Find<VipManager>()));
    m_Reporters.push_back(Engine::New<TaskAnalytics>(*this, events, m_SessionAnalytics, Find<DailyTasks>(),
                                                     Find<OperationPacksManager>()));
}

Engine::Task<> AnalyticsManager::StartFirebaseAsync() {
    if (!m_FirebaseService) co_return;
    try {
        co_await m_FirebaseService->InitializeAsync();
        // Clearing the flag makes a later SendToFirebase set the user property again once the SDK
        // has started.
        if (m_FirebaseService->isFirebaseReady()) m_FirebasePropertiesInitialized = false;
    } catch (const Tarnwick::Core::PlatformServicesUnavailable& error) {
        Engine::Log::Info("#ANALYTICS# the mobile analytics SDK is unavailable: {}", error.what());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager");
    }
    // Reached after a failed start as well, since both handlers only log.
    if (m_Platform) m_Platform->SetLogLevel(Tarnwick::Core::SdkLogLevel::Error);
}

// The flags are tested one by one: Vantor | Firebase is 1 | 4 = 5, and 5 & 1 and 5 & 4 are both
// non-zero, so both services are tried. Facebook alone is 8, passes neither test and sends
// nothing.
void AnalyticsManager::ReportCustomEvent(const std::string& eventName, const AnalyticParameters& parameters,
                                         AnalyticSites sites) {
    // Asked anew for each event, so a withdrawn consent already stops the next one.
    if (!GDPRExtensions::HasAnalytics(CurrentConsent())) return;
    if (HasUnsupported(eventName, parameters)) return;
    if (HasSite(sites, AnalyticSites::Vantor) && m_Vantor) {
        try {
            SendToVantor(eventName, parameters);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "AnalyticsManager");
            Engine::Log::Warning("#ANALYTICS# Error sending analytics event {} ", eventName);
        }
    }
    if (!HasSite(sites, AnalyticSites::Firebase)) return;
    // The SDK's failure loses this event only: the reporter that sent it goes on.
    try {
        SendToFirebase(eventName, parameters);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager");
    }
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (!m_Platform) return;
    try {
        m_Platform->SetUserProperty(name, value);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AnalyticsManager");
    }
}

// Goes over the parameters twice, so that the general message comes before the details and the log
// names each offending key, not only the first.
bool AnalyticsManager::HasUnsupported(const std::string& eventName, const AnalyticParameters& parameters) const {
    bool any = false;
    for (const auto& [key, value] : parameters) any = any || !value.isSupported();
    if (!any) return false;
    Engine::Log::Error("Analytics data contains unsupported types. Cancelling the event.");
    for (const auto& [key, value] : parameters)
        if (!value.isSupported())
            Engine::Log::Error("Analytics Unsupported type in {} event in {} parameter", eventName, key);
    return true;
}

// A parameter named like one of the two fixed fields throws, which ReportCustomEvent logs; Vantor
// then gets nothing of the event, while Firebase can still receive it.
void AnalyticsManager::SendToVantor(const std::string& eventName, const AnalyticParameters& parameters) {
    const std::string variant = m_ConfigurationsModule && m_ConfigurationsModule->GetConfigurationsData()
                                    ? m_ConfigurationsModule->GetConfigurationsData()->variant()
                                    : std::string("base");
    // These two fields count towards kVantorMaxParameters, as the test uses sent.size(), but their
    // sizes are not part of total.
    std::vector<Tarnwick::Core::CustomEventParameter> sent = {
        {"config_variant", variant}, {"country", Tarnwick::Core::LocaleTools::GetDeviceCountry()}};
    size_t total = 0;
    for (const auto& [key, value] : parameters) {
        // The key counts in bytes and the value by Size: "amount" with an int32_t adds 6 + 4 = 10.
        // The sum is raised before the test, so the parameter that would pass the limit is left
        // out, and so are all after it, even small ones. A total of exactly kVantorMaxSize still
        // fits.
        total += key.size() + value.Size();
        if (total > kVantorMaxSize || sent.size() >= kVantorMaxParameters) {
            Engine::Log::Warning(
                "#ANALYTICS# Vantor analytics event size exceeded, sending partial data with {}/{} parameters",
                sent.size(), parameters.size());
            break;
        }
        // Only a key that would be copied clashes with the two fixed ones.
        if (key == "config_variant" || key == "country") throw DuplicateAnalyticKey(key);
        sent.push_back({key, VantorValue(value)});
    }
    // Also reached after the break, so the order in which a reporter sets its parameters decides
    // which ones survive in an oversized event.
    m_Vantor->CustomData(eventName, sent);
}

void AnalyticsManager::SendToFirebase(const std::string& eventName, const AnalyticParameters& parameters) {
    if (!m_Platform || !m_FirebaseService) return;
    const bool ready = m_FirebaseService->isFirebaseReady();
    // Without a configurations module this counts as configured; with one, its data must be there
    // and initialized.
    const bool configured = !m_ConfigurationsModule || (m_ConfigurationsModule->GetConfigurationsData() &&
                                                        m_ConfigurationsModule->GetConfigurationsData()->initialized());
    // The property goes out before the first event that finds both the SDK and the configuration
    // ready. While only the SDK is ready, events are still logged and the property waits for a
    // later one.
    if (!m_FirebasePropertiesInitialized && ready && configured) {
        m_Platform->SetUserProperty("build_version", std::to_string(Tarnwick::Core::ObbChecker::versionCode()));
        // Set only after the call has returned, so a call that throws is tried again with the next
        // event.
        m_FirebasePropertiesInitialized = true;
    }
    // An event that finds the SDK not ready is dropped, not queued.
    if (!ready) return;
    std::vector<Tarnwick::Core::SdkEventParameter> sent;
    // None is left out here, whereas VantorValue passes it on, so the two services can receive
    // different sets of keys for one event.
    for (const auto& [key, value] : parameters)
        if (!value.isNone()) sent.push_back(SdkParameter(key, value));
    m_Platform->LogEvent(eventName, sent);
}

}  // namespace Kelvo
