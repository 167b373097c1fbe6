/*
 * Reads and updates the campaign's progress in the local record. Readers go through MissionOf,
 * LimitsOf and ValueOf, which treat a missing entry as no progress and add nothing, while writers
 * create the entry they need. Only SetChallenges raises an event; changes to plays, resets, crates
 * and adverts are silent.
 */
#include "game/model/data/progression/MissionManagerData.h"

#include <numeric>

namespace Kelvo {

namespace {
int32_t Sum(const std::vector<int32_t>& values) { return std::accumulate(values.begin(), values.end(), 0); }
int32_t ValueOf(const std::map<std::string, int32_t>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}
}  // namespace

// A missing mission and a null record both give nullptr, so callers need a single check.
const MissionRaw* MissionManagerData::MissionOf(int32_t missionId) const {
    const auto found = raw().missionData.find(missionId);
    return found == raw().missionData.end() || !found->second ? nullptr : found->second.get();
}

const HardMissionWithHeroLimitsRaw* MissionManagerData::LimitsOf(int32_t missionId) const {
    const auto found = raw().hardMissionsLimits.find(missionId);
    return found == raw().hardMissionsLimits.end() || !found->second ? nullptr : found->second.get();
}

// Meant for writers, as it inserts an entry for an unknown mission; LimitsOf is the lookup that
// leaves the record unchanged.
HardMissionWithHeroLimitsRaw& MissionManagerData::LimitsFor(int32_t missionId) {
    auto& limits = rawData().hardMissionsLimits[missionId];
    if (!limits) limits = Engine::New<HardMissionWithHeroLimitsRaw>();
    return *limits;
}

int32_t MissionManagerData::GetNormalStars(int32_t missionId) const {
    const MissionRaw* mission = MissionOf(missionId);
    // Each completed challenge is stored as 1, so the sum is the star count: 1, 0, 1 gives 2.
    return mission ? Sum(mission->normalChallenges) : 0;
}

int32_t MissionManagerData::GetHardStars(int32_t missionId) const {
    const MissionRaw* mission = MissionOf(missionId);
    return mission ? Sum(mission->hardChallenges) : 0;
}

int32_t MissionManagerData::GetChallengeCompletion(int32_t missionId, int32_t challengeIndex, bool isHard) const {
    const MissionRaw* mission = MissionOf(missionId);
    // A negative index has to be refused before the cast below, which would turn it into a huge
    // unsigned number.
    if (!mission || challengeIndex < 0) return 0;
    const auto& list = isHard ? mission->hardChallenges : mission->normalChallenges;
    return static_cast<size_t>(challengeIndex) < list.size() ? list[static_cast<size_t>(challengeIndex)] : 0;
}

void MissionManagerData::SetChallenges(int32_t missionId, const std::vector<int32_t>& stars, Difficulty difficulty) {
    auto& mission = rawData().missionData[missionId];
    if (!mission) mission = Engine::New<MissionRaw>();
    auto& stored = difficulty == Difficulty::Hard ? mission->hardChallenges : mission->normalChallenges;
    // The first result is copied as it is; later ones can only add stars. A stored 1, 0 merged
    // with 0, 1, 1 is widened to 1, 0, 0 and ends as 1, 1, 1.
    if (stored.empty()) {
        stored = stars;
    } else {
        // A longer result than the stored list widens it; a worse replay never takes a star away.
        if (stored.size() < stars.size()) stored.resize(stars.size(), 0);
        for (size_t index = 0; index < stars.size(); ++index)
            if (stars[index] == 1) stored[index] = 1;
    }
    ChallengesChanged.Raise();
}

int32_t MissionManagerData::GetHardPlays(int32_t missionId) const {
    const auto* limits = LimitsOf(missionId);
    return limits ? limits->winsToday : 0;
}

void MissionManagerData::SetHardCampaignLimit(int32_t missionId, int32_t count) {
    // The count is added to today's wins, not set: 1 win and a count of 2 give 3.
    LimitsFor(missionId).winsToday += count;
}

int32_t MissionManagerData::GetResetsPurchased(int32_t missionId) const {
    const auto* limits = LimitsOf(missionId);
    return limits ? limits->resetsToday : 0;
}

void MissionManagerData::SetHardCampaignResets(int32_t missionId) {
    auto& limits = LimitsFor(missionId);
    limits.winsToday = 0;
    ++limits.resetsToday;
}

bool MissionManagerData::IsDistrictCrateClaimed(const std::string& districtKey, Difficulty difficulty) const {
    const int32_t normal = ValueOf(raw().districtCrates, districtKey);
    if (difficulty == Difficulty::Normal) return normal > 0;
    // An older record marked the hard crate by raising the normal value above 1.
    return normal > 1 || ValueOf(raw().districtHardCrates, districtKey) > 0;
}

void MissionManagerData::SetDistrictCrateClaimed(Difficulty difficulty, const std::string& districtKey) {
    auto& crates = difficulty == Difficulty::Hard ? rawData().districtHardCrates : rawData().districtCrates;
    crates[districtKey] = 1;
}

bool MissionManagerData::IsQuickWinWithAdAvailableForMission(int32_t missionId) const {
    // The presence of the mission's key decides, not the value stored under it.
    return !raw().quickWinWithAd.contains(missionId);
}

void MissionManagerData::SaveCampaignHardQuickWinWatchedAd(int32_t missionId) {
    // An existing entry is left as it is, so a second advert for the same mission does not raise
    // the count, which is the size of this map.
    rawData().quickWinWithAd.try_emplace(missionId, 1);
}

}  // namespace Kelvo
