#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"

namespace Kelvo::Alliances {

class Alliance;
class AllianceLevel;
class AllianceLevels;
class KelvoAllianceDataRaw;

/// Alliance ranks; a rank test compares the numbers.
enum class AllianceRank { Member = 0, Officer = 1, Deputy = 2, Leader = 3 };
inline void Describe(Engine::EnumType<AllianceRank>& type) {
    KELVO_ENUM_VALUES(type, AllianceRank, Member, Officer, Deputy, Leader);
}

/// The data model of the player's alliance membership with the alliance store, titans and tasks, and the
/// player's alliance while the player is in one.
class AlliancePlayerData : public Tarnwick::Core::DataAccessObject<AlliancePlayerData, KelvoAlliancePlayerDataRaw> {
public:
    static void Describe(Engine::Type<AlliancePlayerData>& type) { type.Name("Kelvo::Alliances::AlliancePlayerData"); }

    /// The levels the player's alliance reads its level from.
    void UseLevels(Engine::Ref<AllianceLevels> levels) { m_Levels = std::move(levels); }

    const Engine::Ref<Alliance>& alliance() const { return m_Alliance; }
    /// Creates the alliance at its first record and reloads it in place later; a fresh join is announced.
    void LoadAlliance(const Engine::Ref<KelvoAllianceDataRaw>& record, bool newAllianceJoin);
    /// Drops the alliance and announces it; the record stays until the next load replaces it.
    void LeaveAlliance(bool wasKicked);

    AllianceRank rank() const;
    void SetRank(AllianceRank rank) { rawData().rank = static_cast<int32_t>(rank); }
    /// A leader who handed the lead on is a deputy.
    void DemoteMyself();
    bool canAccessSettings() const { return rank() >= AllianceRank::Deputy; }
    const std::string& name() const { return raw().playerName; }
    int64_t joinedTimestamp() const { return raw().joinedTs; }
    int32_t powerFightPoints() const { return raw().powerFightPoints; }
    /// A power-fight submission counts for the player and the alliance at once; the server's next record holds it.
    void SubmitPowerFightPoints(int32_t points);
    /// The server time the running power fight began, 0 before its data came: a member whose last action is not
    /// later took no part in it.
    int64_t powerFightStart() const { return m_PowerFightStart; }
    void SetPowerFightStart(int64_t start) { m_PowerFightStart = start; }
    int32_t requestSendToday() const { return raw().requestCount; }
    void IncreaseNumberOfSendRequests() { ++rawData().requestCount; }
    /// The store's counts of the day, raised at once; the next record from the server confirms them.
    void CountStoreRestock(bool byAd) {
        ++rawData().restockCount;
        if (byAd) ++rawData().adCount;
    }
    void MarkStoreShown() { rawData().shown = true; }

    void ClaimLevelRewardsLocally(const AllianceLevel& level);
    /// Claimed, or reached by the alliance before the player joined, so never the player's to claim.
    bool IsLevelClaimed(const AllianceLevel& level) const;

    /// The heroes the alliance's unlock dialog shows: the comma list of the constants table's row.
    static std::vector<std::string> ParseHeroList(const std::string& text);

    /// Raised with the alliance's id.
    Engine::Event<const std::string&> JoinedAlliance;
    /// Raised with whether the player was removed, and the id of the alliance left (none without one).
    Engine::Event<bool, const std::optional<std::string>&> LeftAlliance;
    Engine::Event<> AllianceDataUpdated;

protected:
    void OnLoaded() override { AllianceDataUpdated.Raise(); }

private:
    Engine::Ref<AllianceLevels> m_Levels;
    Engine::Ref<Alliance> m_Alliance;
    int64_t m_PowerFightStart = 0;
};

}  // namespace Kelvo::Alliances
