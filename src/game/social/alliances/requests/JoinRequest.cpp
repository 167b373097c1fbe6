/*
 * Wraps one raw application record for display and can turn it into a provisional alliance member.
 * The accessors read straight from the record, so it must not be null; expiry is worked out from
 * its creation time, the given lifetime and the server clock. CreatePlayer builds the raw member
 * data from the same fields.
 */
#include "game/social/alliances/requests/JoinRequest.h"

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/alliances/KelvoJoinAllianceRequestDataRaw.h"
#include "game/social/alliances/model/AlliancePlayer.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Alliances {

namespace {

/// The one hero an accepted applicant's record carries until the server's list brings the real ones.
constexpr const char* kStandInHero = "Nolan";
/// An applicant was last seen when applying, so counts as away for a while.
constexpr int64_t kLastSeenBefore = 3600;

}  // namespace

JoinRequest::JoinRequest(Engine::Ref<KelvoJoinAllianceRequestDataRaw> record, int64_t lifetime,
                         Engine::Ref<HeroManager> heroes, Engine::Ref<PlayerManager> players)
    : m_ServerData(std::move(record)),
      m_Lifetime(lifetime),
      m_Heroes(std::move(heroes)),
      m_Players(std::move(players)) {}

const std::string& JoinRequest::playerId() const { return m_ServerData->playerId; }
const std::string& JoinRequest::name() const { return m_ServerData->playerName; }
int32_t JoinRequest::vipLevel() const { return m_ServerData->vipLevel; }
// The record counts levels from 0, so a stored 29 is shown as 30. CreatePlayer copies the stored
// index without this step.
int32_t JoinRequest::playerLevel() const { return m_ServerData->playerLevel + 1; }
int32_t JoinRequest::power() const { return m_ServerData->heroPower; }
int64_t JoinRequest::timeStamp() const { return m_ServerData->createdTimestamp; }

Engine::Ref<Hero> JoinRequest::heroIcon() const {
    return m_Heroes ? m_Heroes->GetPortraitHero(m_ServerData->heroId) : nullptr;
}

// Without a server clock the time is 0, and the seconds left then equal the whole expiry
// timestamp, so the request looks far from running out.
int64_t JoinRequest::now() const {
    return m_Players && m_Players->serverTime() ? static_cast<int64_t>(m_Players->serverTime()->currentTimeStamp()) : 0;
}

Engine::Ref<AlliancePlayer> JoinRequest::CreatePlayer(Engine::Ref<Alliance> alliance, int32_t onlineFor) const {
    const int64_t time = now();
    auto record = Engine::New<KelvoAlliancePlayerDataRaw>();
    record->playerName = m_ServerData->playerName;
    record->playerLevelIndex = m_ServerData->playerLevel;
    record->playerVIPLevel = m_ServerData->vipLevel;
    record->iconHeroId = m_ServerData->heroId;
    record->joinedTs = time;
    // Joined now but last active an hour earlier: at time 10000 the record says 6400.
    record->lastAction = time - kLastSeenBefore;
    record->rank = static_cast<int32_t>(AllianceRank::Member);
    auto hero = HeroDataRaw::CreateNewData();
    hero->power = m_ServerData->heroPower;
    hero->unlockedBackwardsComp = true;
    auto member = Engine::New<KelvoAlliancePlayerDetailDataRaw>();
    member->playerId = m_ServerData->playerId;
    member->alliancePlayerData = std::move(record);
    member->heroes = Engine::New<HeroesDataRaw>();
    // The application knows one power figure and no list of heroes, so a single hero carries all
    // of it and agrees with the total set below.
    member->heroes->heroes[kStandInHero] = std::move(hero);
    member->totalPower = m_ServerData->heroPower;
    return Engine::New<AlliancePlayer>(std::move(member), std::move(alliance), m_Heroes, false, time, onlineFor);
}

}  // namespace Kelvo::Alliances
