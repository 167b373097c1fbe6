#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// What the player receives or may receive, made from one server reward record: it carries what screens show
/// (amount or range, order, first-time mark, weight) and applies itself to the local data when claimed, since the
/// server grants it on its side as well.
class GameReward : public Engine::Object {
public:
    static void Describe(Engine::Type<GameReward>& type) { type.Name("Kelvo::GameReward"); }

    static constexpr int32_t ORDER_NUMBER_START = 1000000;
    static constexpr int32_t PLAYER_XP = 1;
    static constexpr int32_t VIP_POINTS = 2;
    static constexpr int32_t HARD = 10;
    static constexpr int32_t OVERRIDE_SOFT = 11;
    static constexpr int32_t ALLIANCE_TOKEN = 11;
    static constexpr int32_t RAID_STIMPACK = 12;
    static constexpr int32_t DARK_ZONE_STIMPACK = 13;
    static constexpr int32_t TITAN_STIMPACK = 14;
    static constexpr int32_t RANDOM_CARD = 100;
    static constexpr int32_t CARD = 2000;
    static constexpr int32_t GRADE_OFFSET = 1000;
    static constexpr int32_t MAX_HERO_CARD_AMOUNT = 999;
    static constexpr int32_t MAX_ITEM_CARD_AMOUNT = 999;
    static constexpr int32_t NANOBOT = 9040;
    static constexpr int32_t QUICK_WIN_TICKET = 9050;
    static constexpr int32_t ARENA_TICKET = 9060;
    static constexpr int32_t ABYSSAL_ZONE_TICKET = 9070;
    static constexpr int32_t SOFT = 9080;
    static constexpr int32_t ENERGY = 9090;
    static constexpr int32_t DARK_ZONE_TOKEN = 9100;
    static constexpr int32_t ARENA_TOKEN = 9110;
    static constexpr int32_t SECONDARY_EVENT_TOKEN = 9120;
    static constexpr int32_t PRIMARY_EVENT_TOKEN = 9130;
    static constexpr int32_t VERSUS_TOKEN = 9140;
    static constexpr int32_t SKILL_POINT = 9150;
    static constexpr int32_t INTEL = 9160;
    static constexpr int32_t ALLIANCE_TASKS_POINTS = 9170;
    // Named apart from the C library's INFINITY macro.
    static constexpr int32_t INFINITY_ORDER = 9999;
    /// The order of a kind without an order of its own.
    static constexpr int32_t UNORDERED = 999999;

    virtual std::string ToString() const;
    virtual bool isAccessible() const { return true; }
    /// Applies the reward. A second claim logs an error and applies again: callers guard against it.
    virtual void ClaimRewardLocally();
    virtual void UpdatePossibilitySortingNumber();

    bool isFirstTimeReward() const { return m_IsFirstTimeReward; }
    /// Moves the reward between the first-time group, which sorts before all others, and the rest.
    void SetFirstTimeReward(bool value);
    const DatabaseReward& databaseReward() const { return *m_DatabaseReward; }
    int32_t amount() const { return m_Amount; }
    const std::string& param() const { return m_DatabaseReward->param; }
    RewardType type() const { return m_DatabaseReward->type; }
    int32_t sortOrderForGui() const { return m_SortOrderForGui; }
    int32_t sortOrderForPossibilityGui() const { return m_SortOrderForPossibilityGui; }
    int32_t minNumberForGui() const { return m_MinNumberForGui; }
    int32_t maxNumberForGui() const { return m_MaxNumberForGui; }
    void SetMinNumberForGui(int32_t value) { m_MinNumberForGui = value; }
    void SetMaxNumberForGui(int32_t value) { m_MaxNumberForGui = value; }
    int32_t weight() const { return m_Weight; }
    void SetWeight(int32_t value) { m_Weight = value; }
    bool claimed() const { return m_Claimed; }

    /// "5" for one amount, "5 - 10" for a range.
    std::string rewardRange() const;
    int32_t minReceiveAmount() const { return m_MinNumberForGui >= 1 ? m_MinNumberForGui : m_Amount; }
    void SetMinimalReward() { m_Amount = m_MinNumberForGui; }
    /// Marks the reward claimed without applying it: its record was applied elsewhere.
    void SetAsClaimed() { m_Claimed = true; }
    void OverrideSortingNumber(int32_t order) { m_SortOrderForGui = order; }
    /// The same kind, and the same param unless this one has none.
    bool IsSameType(const GameReward& other) const;
    /// The same, for a reward a table or the server lists.
    bool IsSameType(const DatabaseReward& other) const;
    /// Whether some reward of a listed table's rows is the same kind.
    bool IsSameTypeAsAny(const std::vector<Engine::Ref<DatabaseReward>>& rewards) const;

protected:
    explicit GameReward(Engine::Ref<DatabaseReward> record);
    /// Gives the kind its order number among received rewards, and the same among possible ones.
    void SetOrder(int32_t order);
    /// The change the reward makes to the player's data.
    virtual void Apply() = 0;

    int32_t m_SortOrderForGui;
    int32_t m_SortOrderForPossibilityGui = 0;

private:
    std::optional<int32_t> m_Order;
    Engine::Ref<DatabaseReward> m_DatabaseReward;
    bool m_IsFirstTimeReward = false;
    int32_t m_Amount;
    int32_t m_MinNumberForGui;
    int32_t m_MaxNumberForGui;
    int32_t m_Weight = 0;
    bool m_Claimed = false;
};

}  // namespace Kelvo
