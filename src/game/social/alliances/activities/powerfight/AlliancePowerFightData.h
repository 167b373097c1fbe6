#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Tarnwick::Core {
class ServerModule;
}
namespace Kelvo {
class GameReward;
class GameRewardParsing;
class HeroManager;
class PlayerManager;
class ServerTime;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class AlliancePowerFightDefinitionDataRaw;
class AlliancePowerFightGroup;
class AlliancePowerFightSubmission;
class PowerFightResultData;

/// The player's part in the running power fight: the fight's theme, groups and days, the pool of points gathered
/// since the last submission, one entry for each of the seven days, and the result of the fight before. The server
/// defines the fight and counts the points; this mirrors each change at once.
class AlliancePowerFightData
    : public Tarnwick::Core::DataAccessObject<AlliancePowerFightData, AlliancePowerFightDataRaw>,
      public IBackgroundUpdatableData {
public:
    static constexpr int32_t POWER_FIGHT_DAYS = 7;
    static constexpr int64_t kDay = 24 * 60 * 60;
    /// The alliance count of a group's board while it is at hand.
    using BoardCount = std::function<std::optional<int64_t>(int32_t group)>;
    /// Told after a submission changed the player's group's points.
    using GroupChanged = std::function<void(int32_t group)>;

    static void Describe(Engine::Type<AlliancePowerFightData>& type) {
        type.Name("Kelvo::Alliances::AlliancePowerFightData");
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);
    void UseLooks(PowerFightRank::Looks looks) { m_Looks = std::move(looks); }
    /// The clock the days are counted on; the player manager's server time unless one is given.
    void SetServerTime(Engine::Ref<ServerTime> serverTime) { m_ServerTime = std::move(serverTime); }
    /// The leaderboards live in the menu: the menu's cache attaches while it lives.
    void UseBoards(BoardCount count, GroupChanged changed);

    void LoadDefinition(const Engine::Ref<AlliancePowerFightDefinitionDataRaw>& definition);
    bool hasDefinition() const { return static_cast<bool>(m_Definition); }
    ElementType element() const { return m_Element; }
    Faction faction() const { return m_Faction; }
    int32_t currentPowerFightDay() const { return m_CurrentDay; }
    const std::vector<Engine::Ref<AlliancePowerFightSubmission>>& submissions() const { return m_Submissions; }
    const Engine::Ref<PowerFightResultData>& resultData() const { return m_ResultData; }
    const std::vector<Engine::Ref<AlliancePowerFightGroup>>& groups() const { return m_Groups; }
    int32_t maxGroup() const { return static_cast<int32_t>(m_Groups.size()) - 1; }
    int32_t currentGroupNumber() const;
    Engine::Ref<AlliancePowerFightGroup> currentGroup() const { return GetGroup(currentGroupNumber()); }
    /// Clamped into the groups there are; none without groups.
    Engine::Ref<AlliancePowerFightGroup> GetGroup(int32_t groupNumber) const;

    int64_t startTime() const;
    int64_t endTime() const;
    int32_t secondsTillPowerFightEnd() const;
    int32_t secondsTillDayEnd() const;
    int32_t poolToSubmit() const { return raw().pool; }
    bool hasSubmittedToday() const;
    bool canSubmitToday() const { return poolToSubmit() >= 1 && !hasSubmittedToday(); }
    /// Over every day's entry, placeholders included (today's unsubmitted one counts -1).
    int32_t totalSubmissions() const;
    bool hasResult() const { return static_cast<bool>(raw().result); }
    /// The days missed in a row up to yesterday, since the player joined the alliance.
    int32_t GetMissedSubmissions() const;
    bool showMissedSubmit() const;
    bool isLastDay() const { return m_CurrentDay == POWER_FIGHT_DAYS; }
    /// The current day has ended while the player is in an alliance: the next data brings the next day.
    bool shouldGetNewData() const override;
    int32_t CalculatePowerFightDay(int64_t timeStamp) const;

    void AddPointsToPool(int32_t points);
    /// Submits today's pool; false when there was nothing to submit or today's submission is in.
    bool Submit();
    /// Takes the result and tells the server it was shown, which pays it there.
    void ProcessResult(bool claimedRewards);
    void SetShown();
    void SetResultsShown();
    /// Whether a rank of the player's group rewards something of that kind.
    bool HasReward(const GameReward& reward) const;
    /// Forgets the player's part: an empty pool, no submissions, no result.
    void Clear();

    /// Raised at the end of every load, with whether the record carries a result.
    Engine::Event<bool> LoadedData;

protected:
    void OnLoaded() override;

private:
    void BuildGroups();
    void BuildSubmissions();
    Engine::Ref<AlliancePowerFightSubmission> EntryOf(int32_t day) const;
    int64_t now() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<ServerTime> m_ServerTime;
    Engine::Ref<AllianceManager> m_AllianceManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<HeroManager> m_HeroManager;
    PowerFightRank::Looks m_Looks;
    BoardCount m_BoardCount;
    GroupChanged m_GroupChanged;
    Engine::Ref<AlliancePowerFightDefinitionDataRaw> m_Definition;
    ElementType m_Element = ElementType::None;
    Faction m_Faction = Faction::None;
    std::vector<Engine::Ref<AlliancePowerFightGroup>> m_Groups;
    int32_t m_CurrentDay = 1;
    int64_t m_DayEnd = 0;
    std::vector<Engine::Ref<AlliancePowerFightSubmission>> m_Submissions;
    Engine::Ref<PowerFightResultData> m_ResultData;
};

}  // namespace Kelvo::Alliances
