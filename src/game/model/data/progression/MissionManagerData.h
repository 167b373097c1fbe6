#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"

namespace Kelvo {

/// The campaign's progress: the stars of each mission in each difficulty, today's hard plays and resets of the
/// missions with a daily hard limit, the claimed district crates and the day's advert counts. Every star, lock and
/// limit of the campaign is read from here, and plays, resets and adverts write into it at once, so the menu is
/// right before the server's next full record arrives. Only a new record clears the daily counters.
class MissionManagerData : public Tarnwick::Core::DataAccessObject<MissionManagerData, MissionManagerDataRaw> {
public:
    enum class Difficulty : int32_t { Normal = 0, Hard = 1 };

    static void Describe(Engine::Type<MissionManagerData>& type) { type.Name("Kelvo::MissionManagerData"); }
    MissionManagerData() = default;
    /// The online campaign's record says so; the offline campaign keeps one of its own on the device.
    explicit MissionManagerData(bool isOnline) : m_IsOnline(isOnline) {}

    /// Raised after every merge of challenge results.
    Engine::Event<> ChallengesChanged;

    bool isOnline() const { return m_IsOnline; }

    int32_t GetNormalStars(int32_t missionId) const;
    int32_t GetHardStars(int32_t missionId) const;
    /// 1 when the challenge is completed in that difficulty.
    int32_t GetChallengeCompletion(int32_t missionId, int32_t challengeIndex, bool isHard) const;
    /// Merges a play's results (1 or 0 per challenge) into the difficulty's list: stars are never lost.
    void SetChallenges(int32_t missionId, const std::vector<int32_t>& stars, Difficulty difficulty);

    int32_t GetHardPlays(int32_t missionId) const;
    void SetHardCampaignLimit(int32_t missionId, int32_t count);
    int32_t GetResetsPurchased(int32_t missionId) const;
    /// A bought reset: the day's hard plays back to none, one reset more.
    void SetHardCampaignResets(int32_t missionId);

    bool IsDistrictCrateClaimed(const std::string& districtKey, Difficulty difficulty) const;
    void SetDistrictCrateClaimed(Difficulty difficulty, const std::string& districtKey);

    int32_t hardQuickWinsWithAdCount() const { return static_cast<int32_t>(raw().quickWinWithAd.size()); }
    bool IsQuickWinWithAdAvailableForMission(int32_t missionId) const;
    void SaveCampaignHardQuickWinWatchedAd(int32_t missionId);
    void IncrementCampaignNormalQuickWinWatchedAd() { ++rawData().normalQuickWinWithAd; }
    int32_t normalQuickWinsWithAdCount() const { return raw().normalQuickWinWithAd; }
    int32_t doubleGoldWidthAd() const { return raw().doubleGoldWidthAd; }
    void doubleGoldWidthAd(int32_t value) { rawData().doubleGoldWidthAd = value; }

private:
    const MissionRaw* MissionOf(int32_t missionId) const;
    const HardMissionWithHeroLimitsRaw* LimitsOf(int32_t missionId) const;
    HardMissionWithHeroLimitsRaw& LimitsFor(int32_t missionId);

    bool m_IsOnline = true;
};

}  // namespace Kelvo
