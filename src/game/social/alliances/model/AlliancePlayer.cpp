/*
 * Answers questions about one alliance member from up to three sources: the server's record, the
 * player's own alliance data and the hero roster. The constructor completes the record so that the
 * getters can read it, while the own data and the power fight are attached later and stay null
 * until then. Own data, once set, wins for name, rank and points; power, titan results and top
 * heroes depend on the current-player flag instead.
 */
#include "game/social/alliances/model/AlliancePlayer.h"

#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/modes/titans/TitanData.h"

#include <algorithm>

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo::Alliances {

namespace {

// Limits the current player's list only; other members show the heroes their record holds.
constexpr size_t kTopHeroes = 3;

}  // namespace

AlliancePlayer::AlliancePlayer(Engine::Ref<KelvoAlliancePlayerDetailDataRaw> record, Engine::Ref<Alliance> alliance,
                               Engine::Ref<HeroManager> heroes, bool isCurrentPlayer, int64_t now, int32_t onlineFor)
    : m_Record(std::move(record)),
      m_Alliance(std::move(alliance)),
      m_Heroes(std::move(heroes)),
      m_IsCurrentPlayer(isCurrentPlayer),
      m_Now(now),
      m_OnlineFor(onlineFor) {
    // The getters for name, rank, icon and levels read this part without a check, so a missing one
    // is replaced by a default one. The record itself is changed, and it must not be null.
    if (!m_Record->alliancePlayerData) m_Record->alliancePlayerData = Engine::New<KelvoAlliancePlayerDataRaw>();
    // Without heroes in the record m_HeroesData stays null, which GetTopHeroes takes as the sign
    // that there is nothing to create.
    if (m_Record->heroes && !m_Record->heroes->heroes.empty()) {
        m_HeroesData = Engine::New<HeroesData>();
        m_HeroesData->Load(m_Record->heroes);
    }
}

std::string AlliancePlayer::name() const {
    const std::string& name = m_Own ? m_Own->name() : m_Record->alliancePlayerData->playerName;
    return name.empty() ? PlayerDetailData::kNoName : name;
}

const std::string& AlliancePlayer::id() const { return m_Record->playerId; }

AllianceRank AlliancePlayer::rank() const {
    if (m_Own) return m_Own->rank();
    // The record holds a plain number, so it is clamped before the cast: a value above Leader
    // reads as Leader, one below Member as Member.
    return static_cast<AllianceRank>(std::clamp(m_Record->alliancePlayerData->rank,
                                                static_cast<int32_t>(AllianceRank::Member),
                                                static_cast<int32_t>(AllianceRank::Leader)));
}

void AlliancePlayer::ChangeRank(AllianceRank rank) {
    // Both copies are written: rank() reads the own data when it is set, while record() hands out
    // the server's record.
    m_Record->alliancePlayerData->rank = static_cast<int32_t>(rank);
    if (m_Own) m_Own->SetRank(rank);
}

Engine::Ref<Hero> AlliancePlayer::heroIcon() const {
    return m_Heroes ? m_Heroes->GetPortraitHero(m_Record->alliancePlayerData->iconHeroId) : nullptr;
}

int32_t AlliancePlayer::lastOnlineSeconds() const {
    if (m_IsCurrentPlayer) return 0;
    // m_Now is fixed at construction, so the absence does not grow while the object lives. With
    // now 1000 and a last action at 400 it is 600 seconds, and isOnline() with a limit of 600 is
    // already false.
    return static_cast<int32_t>(m_Now - m_Record->alliancePlayerData->lastAction);
}

int64_t AlliancePlayer::power() const {
    if (m_IsCurrentPlayer && m_Heroes) return m_Heroes->totalHeroesPower();
    return m_Record->totalPower;
}

int32_t AlliancePlayer::vipLevel() const { return m_Record->alliancePlayerData->playerVIPLevel; }

int32_t AlliancePlayer::playerLevel() const { return m_Record->alliancePlayerData->playerLevelIndex + 1; }

namespace {

/// The member's own record of the titan's rarity; none when he has none.
const PlayerTitanRarityDataRaw* OwnTitan(const KelvoAlliancePlayerDetailDataRaw& record, const TitanData& titan) {
    const auto& titans = record.alliancePlayerData ? record.alliancePlayerData->titansData : nullptr;
    if (!titans) return nullptr;
    const auto found = titans->titans.find(titan.rarity());
    // The pointer is borrowed from the record and must not outlive its entry.
    return found == titans->titans.end() ? nullptr : found->second.get();
}

}  // namespace

int32_t AlliancePlayer::GetTitanHearts(const TitanData& titan) const {
    if (m_IsCurrentPlayer) return titan.brokenHeartsByPlayer();
    const auto* own = OwnTitan(*m_Record, titan);
    // Hearts from before the titan's first submit time belong to an earlier cycle. With that time
    // at 500, a fight at 450 counts 0 and one at 500 counts in full.
    return own && own->foughtTime >= titan.allianceMemberFirstSubmitTime() ? own->hearts : 0;
}

int32_t AlliancePlayer::GetTitanIntel(const TitanData& titan) const {
    if (m_IsCurrentPlayer) return titan.submittedIntelByPlayer();
    const auto* own = OwnTitan(*m_Record, titan);
    // Intel is dated by its own time, not by the fight's, so a member can have intel that counts
    // and hearts that do not.
    return own && own->submittedTime >= titan.allianceMemberFirstSubmitTime() ? own->intel : 0;
}

int32_t AlliancePlayer::allianceTaskPoints() const {
    const auto& tasks = m_Record->alliancePlayerData ? m_Record->alliancePlayerData->tasksData : nullptr;
    return tasks ? tasks->points : 0;
}

int32_t AlliancePlayer::rawPowerFightPoints() const {
    if (m_Own) return m_Own->powerFightPoints();
    return m_Record->alliancePlayerData ? m_Record->alliancePlayerData->powerFightPoints : 0;
}

int32_t AlliancePlayer::powerFightPoints() const {
    // Without a followed fight the raw points stand as they are.
    if (m_IsCurrentPlayer || !m_Fight || !m_Record->alliancePlayerData) return rawPowerFightPoints();
    // The comparison is strict: for a fight started at 100, a last action at 100 gives 0 and one
    // at 101 gives the raw points.
    return m_Fight->powerFightStart() < m_Record->alliancePlayerData->lastAction ? rawPowerFightPoints() : 0;
}

std::vector<Engine::Ref<Hero>> AlliancePlayer::GetTopHeroes() const {
    std::vector<Engine::Ref<Hero>> top;
    if (!m_Heroes) return top;
    if (m_IsCurrentPlayer) {
        top = m_Heroes->GetUnlockedHeroes();
        // Equal powers are ordered by hero id, since std::sort keeps no order among equals and the
        // heroes shown could otherwise change between calls.
        std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) {
            return a->totalPower() != b->totalPower() ? a->totalPower() > b->totalPower() : a->heroId() < b->heroId();
        });
        // Cutting comes after sorting, or the strongest heroes could be lost.
        if (top.size() > kTopHeroes) top.resize(kTopHeroes);
        return top;
    }
    // Past this check the record's heroes are known to exist, as m_HeroesData was loaded from
    // them. They are taken in the record's order, and those the roster cannot create are skipped.
    if (!m_HeroesData) return top;
    for (const auto& [heroId, hero] : m_Record->heroes->heroes)
        if (auto created = m_Heroes->CreateHero(heroId, m_HeroesData)) top.push_back(std::move(created));
    return top;
}

}  // namespace Kelvo::Alliances
