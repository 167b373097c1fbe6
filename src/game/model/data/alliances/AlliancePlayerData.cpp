/*
 * Holds the player's alliance and raises events on joining and leaving it. LoadAlliance creates
 * the Alliance once and loads later records into the same object, until LeaveAlliance drops it.
 * Rank, claimed levels and the player's fight points live in the player's own raw record instead.
 */
#include "game/model/data/alliances/AlliancePlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo::Alliances {

void AlliancePlayerData::LoadAlliance(const Engine::Ref<KelvoAllianceDataRaw>& record, bool newAllianceJoin) {
    if (!record) return;
    // The levels are handed over only at creation, so UseLevels has to run before the first load.
    if (!m_Alliance) m_Alliance = Engine::New<Alliance>(m_Levels);
    m_Alliance->Load(record);
    if (newAllianceJoin) JoinedAlliance.Raise(record->id);
}

void AlliancePlayerData::LeaveAlliance(bool wasKicked) {
    if (!m_Alliance) {
        Engine::Log::Error("Should not happen - being kicked from alliance and not having data");
        LeftAlliance.Raise(wasKicked, std::nullopt);
        return;
    }
    // Copied first, because dropping m_Alliance may destroy the object; listeners then already
    // find alliance() empty.
    const std::string id = m_Alliance->id();
    m_Alliance = nullptr;
    LeftAlliance.Raise(wasKicked, id);
}

AllianceRank AlliancePlayerData::rank() const { return static_cast<AllianceRank>(std::clamp(raw().rank, 0, 3)); }

void AlliancePlayerData::DemoteMyself() {
    if (rank() == AllianceRank::Leader) SetRank(AllianceRank::Deputy);
}

void AlliancePlayerData::ClaimLevelRewardsLocally(const AllianceLevel& level) {
    rawData().claimedAllianceLevels[level.number] = true;
}

bool AlliancePlayerData::IsLevelClaimed(const AllianceLevel& level) const {
    const auto& claimed = raw().claimedAllianceLevels;
    // An entry may hold false, so finding the level is not enough.
    if (auto found = claimed.find(level.number); found != claimed.end() && found->second) return true;
    if (!m_Alliance) return false;
    const auto& reached = m_Alliance->levelTimestamps();
    const auto at = reached.find(level.number);
    // A level reached in the very second of joining is not counted as claimed, as the comparison
    // is strict.
    return at != reached.end() && at->second < raw().joinedTs;
}

std::vector<std::string> AlliancePlayerData::ParseHeroList(const std::string& text) {
    std::vector<std::string> heroes;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma the piece runs to the end of the text, and start then moves past
        // it, ending the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string hero = text.substr(start, comma - start);
        hero.erase(0, hero.find_first_not_of(" \t"));
        // A blank piece is already empty here; npos + 1 wraps to 0, so the erase stays valid. "a,
        // ,b" yields "a" and "b".
        hero.erase(hero.find_last_not_of(" \t") + 1);
        if (!hero.empty()) heroes.push_back(std::move(hero));
        start = comma + 1;
    }
    return heroes;
}

void AlliancePlayerData::SubmitPowerFightPoints(int32_t points) {
    rawData().powerFightPoints += points;
    if (m_Alliance) m_Alliance->SetPowerFightPoints(m_Alliance->powerFightPoints() + points);
}

}  // namespace Kelvo::Alliances
