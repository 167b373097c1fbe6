/*
 * Turns closed ads, level-ups, alliance joins, ended games, bans and the given consent into
 * analytics. InitAsync loads the local record, registers for player data, creates the sources for
 * other game areas and attaches the handlers; Dispose removes handlers and sources. Level-ups,
 * joins and ads are published as payloads on the event aggregator, while the ban property and
 * "terms_agreed" go straight to AnalyticsManager. Two records are shared between the methods:
 * m_Data with the win and lose counters, which ProcessPlayerData refreshes, and m_LocalAnalytics
 * with what is kept on the device.
 */
#include "game/analytics/KelvoAnalyticsManager.h"

#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/errors/ServerError.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/game/EventAnalytics.h"
#include "game/analytics/game/PurchaseAnalytics.h"
#include "game/analytics/game/RaidAnalytics.h"
#include "game/analytics/game/RosterAnalytics.h"
#include "game/analytics/game/SpinAndGiftCodeAnalytics.h"
#include "game/analytics/game/ZoneAnalytics.h"
#include "game/liveops/events/EventsManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

namespace {

/// A handler of the shared bus never throws: a failure here must not silence another feature's handler.
template <class Body>
void Guarded(Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "KelvoAnalyticsManager");
    }
}

}  // namespace

KELVO_REGISTER(KelvoAnalyticsManager);

namespace {

using GeneralEventAnalytics::GeneralAnalytcisDataWithRewards;
using GeneralEventAnalytics::GeneralAnalyticsData;
using GeneralEventAnalytics::GeneralSessionAnalyticsData;

/// Whether an end's reply brought the server's counters, which hold this game already.
bool CountedByServer(const Results::EndGameResult* result) {
    // A null result or any missing link gives false, and the game is then counted locally.
    return result && result->playerData && result->playerData->analyticsData;
}

}  // namespace

// Each dependency is optional and may be null afterwards, so the methods check a collaborator
// before they use it.
void KelvoAnalyticsManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence,
                                      Engine::Optional<Engine::Ref<AnalyticsManager>> analytics,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> consent,
                                      Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                      Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                                      Engine::Optional<Engine::Ref<VipManager>> vip,
                                      Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                      Engine::Optional<Engine::Ref<RaidManager>> raids,
                                      Engine::Optional<Engine::Ref<HeroManager>> heroes,
                                      Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone,
                                      Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events) {
    m_PlayerManager = std::move(playerManager.value);
    // The list is positional: its order has to match the members of m_Collaborators, and a new
    // collaborator needs the same place in both.
    m_Collaborators = {std::move(persistence.value),    std::move(analytics.value),    std::move(consent.value),
                       std::move(advertisements.value), std::move(playerDetail.value), std::move(vip.value),
                       std::move(alliances.value),      std::move(raids.value),        std::move(heroes.value),
                       std::move(darkZone.value),       std::move(events.value)};
}

// The local record is loaded before any handler is attached, because OnAdClosed and
// OnJoinedAlliance read it. The base class's InitAsync is awaited last, when sources and handlers
// are in place.
Engine::Task<> KelvoAnalyticsManager::InitAsync() {
    LoadLocalAnalytics();
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    CreateSources();
    AttachHandlers();
    co_await GameManager::InitAsync();
}

// Without persistence, or when Load throws, m_LocalAnalytics keeps the object it had. The handlers
// dereference it unchecked, so it must never be null.
void KelvoAnalyticsManager::LoadLocalAnalytics() {
    if (!m_Collaborators.persistence) return;
    try {
        m_LocalAnalytics = m_Collaborators.persistence->Load<LocalAnalyticsData>();
    } catch (const std::exception& error) {
        Engine::Log::Warning("#ANALYTICS# the stored analytics record does not read, starting afresh: {}",
                             error.what());
    }
}

// The sources get their collaborators as they are, null ones included. PurchaseAnalytics and
// RaidAnalytics also get m_Data, the same counters this manager updates.
void KelvoAnalyticsManager::CreateSources() {
    m_Sources.push_back(Engine::New<RosterAnalytics>(eventAggregator(), m_PlayerManager));
    m_Sources.push_back(Engine::New<PurchaseAnalytics>(eventAggregator(), m_PlayerManager, m_Data));
    m_Sources.push_back(Engine::New<SpinAndGiftCodeAnalytics>(eventAggregator(), m_PlayerManager, m_Collaborators.vip));
    m_Sources.push_back(Engine::New<RaidAnalytics>(eventAggregator(), m_PlayerManager, m_Collaborators.raids,
                                                   m_Collaborators.heroes, m_Data));
    m_Sources.push_back(Engine::New<ZoneAnalytics>(eventAggregator(), m_PlayerManager, m_Collaborators.darkZone));
    m_Sources.push_back(Engine::New<EventAnalytics>(eventAggregator(), m_PlayerManager, m_Collaborators.events));
}

void KelvoAnalyticsManager::AttachHandlers() {
    if (m_Collaborators.advertisements)
        m_Collaborators.advertisements->AdClosed.Add(this, &KelvoAnalyticsManager::OnAdClosed);
    // The level-up events belong to the data objects, so they are attached only if that data
    // exists by now; there is no second try as there is for the alliance.
    if (m_Collaborators.playerDetail && m_Collaborators.playerDetail->data())
        m_Collaborators.playerDetail->data()->LevelUp.Add(this, &KelvoAnalyticsManager::OnPlayerLevelUp);
    if (m_Collaborators.vip && m_Collaborators.vip->data())
        m_Collaborators.vip->data()->VipLevelUp.Add(this, &KelvoAnalyticsManager::VipLevelUp);
    // The alliance data may not exist yet at this point, so each initialized scene gives another
    // chance to attach.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::SceneInitializedEvent>(
        this, [this](const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>&) {
            Guarded([this] { AttachAllianceOnce(); });
        }));
    ListenToGameEnds();
    ListenToServerErrors();
}

// Removes by owner what AttachHandlers and AttachAllianceOnce added. The events belong to other
// objects, which would otherwise keep calling this one after its end.
void KelvoAnalyticsManager::Dispose() {
    GameManager::Dispose();
    for (const auto& source : m_Sources) source->Dispose();
    m_Sources.clear();
    if (m_Collaborators.advertisements) m_Collaborators.advertisements->AdClosed.RemoveAll(this);
    if (m_Collaborators.playerDetail && m_Collaborators.playerDetail->data())
        m_Collaborators.playerDetail->data()->LevelUp.RemoveAll(this);
    if (m_Collaborators.vip && m_Collaborators.vip->data()) m_Collaborators.vip->data()->VipLevelUp.RemoveAll(this);
    if (m_AllianceAttached && m_Collaborators.alliances && m_Collaborators.alliances->data())
        m_Collaborators.alliances->data()->JoinedAlliance.RemoveAll(this);
}

void KelvoAnalyticsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // Loads into the existing m_Data instead of replacing it, since two of the sources were handed
    // that object. A reply without player data leaves the counters as they are.
    if (reply && reply->playerData) m_Data->Load(reply->playerData->analyticsData);
}

int32_t KelvoAnalyticsManager::PlayerLevel() const { return AnalyticsPlayerLevel(m_PlayerManager); }

void KelvoAnalyticsManager::ListenToGameEnds() {
    // The local counters count a game as the server does; a reply that brought the server's counters holds it.
    const auto count = [this](bool won, const Results::EndGameResult* result) {
        // When the reply brought the server's counters, only the change is raised; updating
        // locally as well would count the same game twice. A win whose reply has no counters goes
        // through UpdateWinLoseStreakLocally(true).
        if (CountedByServer(result))
            m_Data->winLoseStreakChanged.Raise(won);
        else
            m_Data->UpdateWinLoseStreakLocally(won);
    };
    // T, the action type to subscribe to, is deduced from the member pointer. A flag inherited
    // from a base class would deduce that base, so the flag has to be declared in the listed
    // action itself.
    const auto listen = [this, count]<class T>(bool T::* won) {
        disposables().Add(eventAggregator().Subscribe<T>(this, [count, won](const Engine::Ref<T>& action) {
            Guarded([&] {
                // An action that did not succeed changes no streak, whatever its win flag says.
                if (action->isSuccess()) count(action.get()->*won, action->serverResult().get());
            });
        }));
    };
    listen(&EndGameAction::gameWon);
    listen(&EndDailyOpGameAction::hasWon);
    listen(&EndVersusGameAction::gameWon);
    listen(&EndDarkZoneGameAction::gameWon);
}

void KelvoAnalyticsManager::ListenToServerErrors() {
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::ServerError>(
        this, [this](const Engine::Ref<Tarnwick::Core::ServerError>& error) {
            Guarded([&] {
                // Only a ban itself, not an error derived from it.
                const Tarnwick::Core::ServerError& shown = *error;
                // Through a reference, typeid gives the object's runtime type, so the comparison
                // holds only for an exact match.
                if (typeid(shown) != typeid(Tarnwick::Core::PlayerBannedServerError)) return;
                if (m_Collaborators.analytics) m_Collaborators.analytics->SetUserProperty("player_banned", "true");
            });
        }));
}

// Runs at each initialized scene until the alliance data exists. The flag is set only then, so
// earlier scenes do not use up the attempt and later ones do not attach again; Dispose reads it
// too.
void KelvoAnalyticsManager::AttachAllianceOnce() {
    if (m_AllianceAttached || !m_Collaborators.alliances || !m_Collaborators.alliances->data()) return;
    m_AllianceAttached = true;
    m_Collaborators.alliances->data()->JoinedAlliance.Add(this, &KelvoAnalyticsManager::OnJoinedAlliance);
}

// The event carries no values of its own and goes to the payload's default site, Firebase.
void KelvoAnalyticsManager::OnJoinedAlliance(const std::string&) {
    if (!m_LocalAnalytics->wasInAlliance)
        eventAggregator().Publish(Engine::New<GeneralAnalyticsData>("alliance_joined"));
}

// Publishes the same rewards twice, in two payload classes with different listeners. Without
// player detail data the list is empty and both still go out; reaching level 12 adds player_level
// 12 after the rewards of the first.
void KelvoAnalyticsManager::OnPlayerLevelUp(int32_t level) {
    const auto rewards =
        m_Collaborators.playerDetail && m_Collaborators.playerDetail->data()
            ? AnalyticsEventFormating::GetRewardsFormattedData(m_Collaborators.playerDetail->data()->GetRewards())
            : AnalyticPairs{};
    eventAggregator().Publish(
        Engine::New<GeneralAnalytcisDataWithRewards>("player_level_up", rewards, AnalyticPairs{{"player_level", level}},
                                                     AnalyticSites::Vantor | AnalyticSites::Firebase));
    eventAggregator().Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>("player_level_up", rewards));
}

// Both arguments are ignored: the level reported is the display number read from the VIP data, or
// 0 without that data.
void KelvoAnalyticsManager::VipLevelUp(int, int) {
    const int level =
        m_Collaborators.vip && m_Collaborators.vip->data() ? m_Collaborators.vip->data()->displayLevelNumber() : 0;
    eventAggregator().Publish(Engine::New<GeneralSessionAnalyticsData>(
        "vip_level_up", AnalyticPairs{{"level", level}, {"player_level", PlayerLevel()}},
        AnalyticSites::Vantor | AnalyticSites::Firebase));
}

// The counter grows only for a finished ad, but the record is saved at every close. With 9
// watched, a finished ad makes 10 and publishes "Ads_completed_10" and then "ad_watched"; an ad
// closed early publishes only the latter, with finished false.
void KelvoAnalyticsManager::OnAdClosed(const std::string& source, bool earnedReward) {
    if (earnedReward) ++m_LocalAnalytics->adsWatched;
    if (m_Collaborators.persistence) m_Collaborators.persistence->Save(*m_LocalAnalytics);
    const int32_t watched = m_LocalAnalytics->adsWatched;
    // The check of earnedReward is needed beside the count: after the tenth ad the counter stays
    // at 10 while ads are closed early, and each of those would repeat the milestone.
    if (earnedReward && (watched == 1 || watched == 10))
        eventAggregator().Publish(Engine::New<GeneralSessionAnalyticsData>("Ads_completed_" + std::to_string(watched),
                                                                           AnalyticPairs{{"source", source}}));
    eventAggregator().Publish(Engine::New<GeneralSessionAnalyticsData>(
        "ad_watched", AnalyticPairs{{"source", source}, {"finished", earnedReward}, {"player_level", PlayerLevel()}},
        AnalyticSites::Vantor | AnalyticSites::Firebase));
}

void KelvoAnalyticsManager::DoUpdate() {
    // The frame after the consent is known, so that the gate sees the consent just given.
    if (m_TermsReported || !m_Collaborators.consent || !m_Collaborators.consent->hasConsent()) return;
    // std::exchange returns the old value, so the first update with consent sets the flag and
    // leaves, and the next one gets true and goes on.
    if (!std::exchange(m_ConsentSeen, true)) return;
    // Set before the analytics check, so the work below is tried once for this object, even when
    // there is no manager to report to.
    m_TermsReported = true;
    if (!m_Collaborators.analytics) return;
    AnalyticParameters parameters;
    parameters.Set("os", Engine::Device::facts().system);
    parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    // Sent directly and not through a relay, so it carries only the two values set here and no
    // player id.
    m_Collaborators.analytics->ReportCustomEvent("terms_agreed", parameters, AnalyticSites::Firebase);
}

}  // namespace Kelvo
