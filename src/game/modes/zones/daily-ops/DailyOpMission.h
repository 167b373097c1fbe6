#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/tables/missions/DailyOpsConfig.h"
#include "game/modes/missions/ConfigBasedMission.h"

namespace Kelvo {

class DailyOpsManager;
class GameReward;
class RewardSetsRow;

/// One daily operation: a mission built from its row of the daily-ops table, with its place in its element's
/// ladder, its stars from the player's record, and whether it may be played today. Stars, wins and availability are
/// read live, so an operation kept across a purchase or a win stays right.
class DailyOpMission : public ConfigBasedMission {
public:
    static constexpr int32_t MAX_NUMBER = 5;

    static void Describe(Engine::Type<DailyOpMission>& type) {
        type.Name("Kelvo::DailyOpMission").Base<ConfigBasedMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);
    void Setup(Engine::Ref<DailyOpsManager> manager, Engine::Ref<DailyOpsConfigRow> row);
    void Initialize() override;

    int32_t dailyOpId() const { return m_Row ? m_Row->dailyOpId() : 0; }
    int32_t dailyOpNumber() const { return m_Row ? m_Row->number() : 0; }
    int32_t suggestedPower() const { return m_Row ? m_Row->suggestedPower() : 0; }
    int32_t stars() const;
    bool finished() const { return stars() > 0; }
    int32_t winsRemaining() const;
    /// The operation one down the ladder (the id one less); none for the first.
    Engine::Ref<DailyOpMission> previousDailyOp() const;
    /// The previous operation has not been won yet.
    bool locked() const;
    bool isActiveToday() const;
    /// Not locked, and its category is open today.
    bool isAvailable() const { return !locked() && isActiveToday(); }

    std::string missionName() const override { return dailyOpName(); }
    std::string dailyOpName() const;
    std::string dailyOpNameDifficulty() const;
    std::string dailyOpNumberDifficulty() const;
    std::string missionDescription() const override;
    std::string missionDebugName() const;
    int32_t GetChallengeComplete(int32_t challengeIndex, bool isHard) const override;

    /// The row of its normal rewards; none when the table lacks it.
    Engine::Ref<RewardSetsRow> normalRewardSetRow() const;
    /// The first item card among its normal rewards; none when it has none.
    Engine::Ref<GameReward> itemCardReward() const;
    bool ContainCardReward(const std::string& cardId) const;
    /// Whether a reward of the mission is of the kind of `reward`.
    bool ContainsReward(const GameReward& reward) const;

protected:
    const IMissionConfigRow& missionConfigRow() const override { return *m_Row; }

private:
    std::string Translate(const std::string& id) const;

    Engine::Weak<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DailyOpsConfigRow> m_Row = Engine::New<DailyOpsConfigRow>();
};

}  // namespace Kelvo
