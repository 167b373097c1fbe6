/*
 * Declares the manager through which game happenings reach analytics. Dependencies arrive through
 * Construct, InitAsync and DoUpdate are overrides driven from outside, and ProcessPlayerData
 * brings in the server's replies between them. Two records sit side by side: m_Data for what the
 * server keeps and m_LocalAnalytics for what the device keeps. The private methods split the setup
 * into loading, creating sources and attaching handlers, and the flags at the end carry progress
 * from one call to the next.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/analytics/LocalAnalyticsData.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class IGDPRModule;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class AnalyticsManager;
class AnalyticsSource;
class DarkZoneManager;
class HeroManager;
class RaidManager;
class PlayerDetailManager;
class PlayerManager;
class VipManager;
namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class EventsManager;
}

/// The game's own analytics: it owns the player's server-kept counters, fed from every player-data reply, and
/// turns the game's events, finished actions and added commands into analytics payloads on the bus.
class KelvoAnalyticsManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    // Registers the name and the GameManager base but no fields, unlike LocalAnalyticsData, so the
    // members below are not part of the described type.
    static void Describe(Engine::Type<KelvoAnalyticsManager>& type) {
        type.Name("Kelvo::KelvoAnalyticsManager").Base<Tarnwick::Core::GameManager>();
    }
    // Groups the dependencies that Construct lets a caller leave out. The player manager is not
    // among them and has its own member.
    struct Collaborators {
        Engine::Ref<Tarnwick::Core::PersistenceModule> persistence;
        Engine::Ref<AnalyticsManager> analytics;
        Engine::Ref<Tarnwick::Core::IGDPRModule> consent;
        Engine::Ref<AdvertisementManager> advertisements;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<VipManager> vip;
        Engine::Ref<Alliances::AllianceManager> alliances;
        Engine::Ref<RaidManager> raids;
        Engine::Ref<HeroManager> heroes;
        Engine::Ref<DarkZoneManager> darkZone;
        Engine::Ref<RegularEvents::EventsManager> events;
    };
    // Parameters after the first follow the order of the fields in Collaborators. Only
    // playerManager has no default, so a caller must pass something for it, even if that is an
    // empty Optional.
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence = {},
                   Engine::Optional<Engine::Ref<AnalyticsManager>> analytics = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> consent = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail = {},
                   Engine::Optional<Engine::Ref<VipManager>> vip = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {},
                   Engine::Optional<Engine::Ref<RaidManager>> raids = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroes = {},
                   Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events = {});

    Engine::Task<> InitAsync() override;
    /// Reports the terms agreed to once, the frame after the player's consent is known.
    void DoUpdate() override;
    void Dispose() override;
    /// Takes the reply's "analyticsData"; a reply without one changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    // Returns the member itself, not a copy of the Ref. A caller who keeps the reference sees a
    // later reassignment and must not outlive the manager; copy the Ref to hold on to the object.
    const Engine::Ref<AnalyticsData>& data() const { return m_Data; }

    void OnPlayerLevelUp(int32_t level);
    // Takes both ends of the change, so a jump over several levels, such as 3 to 5, can be told
    // from a single step. OnPlayerLevelUp gets one level only.
    void VipLevelUp(int previousLevel, int currentLevel);
    void OnAdClosed(const std::string& source, bool earnedReward);

private:
    void LoadLocalAnalytics();
    void CreateSources();
    void AttachHandlers();
    void ListenToGameEnds();
    void ListenToServerErrors();
    void AttachAllianceOnce();
    void OnJoinedAlliance(const std::string& allianceId);
    int32_t PlayerLevel() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Collaborators m_Collaborators;
    // Starts as a default object rather than an empty Ref, so data() has counters to give before
    // the first reply has come.
    Engine::Ref<AnalyticsData> m_Data = Engine::New<AnalyticsData>();
    Engine::Ref<LocalAnalyticsData> m_LocalAnalytics = Engine::New<LocalAnalyticsData>();
    std::vector<Engine::Ref<AnalyticsSource>> m_Sources;
    bool m_AllianceAttached = false;
    // Two flags are needed because the report goes out a frame after consent is known: consent
    // seen in frame 10 means a report in frame 11, and m_TermsReported keeps frame 12 from
    // repeating it.
    bool m_ConsentSeen = false;
    bool m_TermsReported = false;
};

}  // namespace Kelvo
