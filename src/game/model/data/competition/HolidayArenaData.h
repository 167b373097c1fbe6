#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaBracketLevels.h"
#include "game/model/data/competition/ArenaCheckpoints.h"
#include "game/model/data/competition/ArenaRunRecord.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/data/competition/FreeEntries.h"
#include "game/model/data/competition/IArenaData.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class ServerTime;
}

namespace Kelvo::HolidayArena {

/// The data model of the player's holiday arena state: the season the server announced, with its dates, theme,
/// allowed heroes and brackets, and the player's best run, boss damage and free entries in it.
class HolidayArenaData : public Tarnwick::Core::DataAccessObject<HolidayArenaData, HolidayArenaPlayerDataRaw>,
                         public IArenaData {
public:
    static void Describe(Engine::Type<HolidayArenaData>& type) { type.Name("Kelvo::HolidayArena::HolidayArenaData"); }

    /// The server's clock, which the season's dates are read against.
    void SetServerTime(Engine::Ref<ServerTime> serverTime) { m_ServerTime = std::move(serverTime); }
    /// The server clock's whole seconds; 0 without a clock.
    int64_t now() const;

    /// The season a player-data reply announced; none keeps the one held. A definition without brackets is
    /// logged and counts as none.
    void LoadDefinition(Engine::Ref<HolidayArenaDefinitionDataRaw> definition);
    const Engine::Ref<HolidayArenaDefinitionDataRaw>& definition() const { return m_Definition; }
    /// The season's brackets while it runs for the player; none otherwise.
    const std::vector<Engine::Ref<ArenaBracketDataRaw>>* runningBrackets() const {
        return isHolidayArenaActive() ? &m_Definition->brackets : nullptr;
    }
    bool hasDefinition() const { return m_Definition && !m_Definition->brackets.empty(); }
    /// A season is defined and the server's clock lies in [start, end).
    bool isHolidayArenaDefinitionActive() const;
    bool hasPlayerData() const { return raw().freeEntries != nullptr; }
    /// What the menu, the hub and the leaderboard ask: a running season and the player's record in it.
    bool isHolidayArenaActive() const { return isHolidayArenaDefinitionActive() && hasPlayerData(); }

    /// The running season's id; empty while none is defined.
    const std::string& arenaId() const override { return m_Definition ? m_Definition->id : kNoArena; }
    /// `Winter` for a season without a theme the game knows.
    ArenaTheme theme() const;
    const std::vector<std::string>& allowedHeroesIds() const;
    bool IsAllowed(const std::string& heroId) const;

    /// The level bracket `index` opens at (`minimal` 1) or its last (`minimal` 0), by the season's team levels.
    int32_t GetLevelNumberLeaderBoards(int32_t index, int32_t minimal) const {
        return m_Definition ? LevelNumberLeaderBoards(m_Definition->bracketLevels, index, minimal) : minimal;
    }
    /// The player's bracket, held within the season's brackets.
    int32_t bracketIndex() const;
    /// The player's bracket of the season; none without a definition.
    Engine::Ref<ArenaBracketDataRaw> currentBracket() const;
    /// The waves before the boss in the player's bracket; 0 without a definition.
    int32_t maxWave() const override;
    std::string levelName() const override;
    int32_t levelMissionNumber() const override;
    /// The leader's weapon class the bracket asks for; the season asks for no element nor faction, only for the
    /// heroes it lists.
    WeaponType weaponType() const override;
    ElementType element() const override { return ElementType::None; }
    Faction faction() const override { return Faction::None; }
    /// A checkpoint or a rank of the player's bracket pays a reward of that kind.
    bool HasReward(const GameReward& reward) const { return BracketHasReward(currentBracket().get(), reward); }
    int32_t reachedWaveNumber() const override { return raw().reachedWave; }
    int32_t attempts() const override { return raw().attempts; }
    /// The wave a run starts from: the last checkpoint reached, a multiple of five.
    int32_t startWave() const override { return raw().reachedWave / kCheckpointWaves * kCheckpointWaves; }
    int32_t nextCheckpoint() const { return startWave() + kCheckpointWaves; }
    /// The boss damage of the season, cut to whole points.
    int64_t bossDamaged() const override;
    /// Every wave is cleared, or the boss has been hit.
    bool isBoss() const override { return raw().reachedWave - 1 >= maxWave() || bossDamaged() > 0; }
    int32_t guiReachedWave() const override { return std::min(raw().reachedWave, maxWave()); }
    /// Whole seconds to the season's start; 0 or less once it has begun.
    int64_t timeTillStart() const { return m_Definition ? m_Definition->startTimestamp - now() : 0; }
    /// Seconds to wait for the season's start or end when either comes before the next midnight; -1 otherwise.
    int64_t SecondsTillStateChange() const;
    /// Whole seconds to the season's end; negative once it has passed.
    int64_t timeRemaining() const { return m_Definition ? m_Definition->endTimestamp - now() : -1; }
    /// The checkpoint rewards of the player's bracket at `wave` (5, 10, ...); the last ones beyond it.
    std::vector<Engine::Ref<DatabaseReward>> GetCheckpointRewards(int32_t wave) const;

    /// How free entries refill, as the tables say.
    void SetFreeEntryRule(FreeEntries rule) { m_FreeEntryRule = rule; }
    const FreeEntries& freeEntryRule() const { return m_FreeEntryRule; }
    int32_t freeEntriesAmount() const override { return FreeEntriesHeld(raw().freeEntries, m_FreeEntryRule, now()); }
    /// A free entry is held: the holiday arena is played with nothing else.
    bool hasFreeEntry() const { return isFree(); }
    Engine::Ref<TimeRechargingCurrency> freeEntries() const override { return raw().freeEntries; }
    /// Seconds to the next free entry; 0 while the entries are full.
    int64_t timeTillNextFreeEntry() const { return SecondsTillFreeEntry(raw().freeEntries, m_FreeEntryRule, now()); }
    /// Spends a free entry the server has taken too; false, changing nothing, when none is held.
    bool SpendFreeEntry();
    /// The season is played on free entries only.
    int32_t ticketPrice() const override { return 0; }
    /// The season has no next-arena time.
    int64_t nextArenaTimeStamp() const override { return 0; }
    /// A run's end as the server took it: the best run and the boss damage grow, as the server keeps them.
    void UpdateLocalData(const ArenaRunFigures& run);

    ArenaSnapshot GetSnapshot() const { return ArenaSnapshot::Of(*this); }
    int32_t maxLeaderBoardPlayers() const { return m_MaxLeaderBoardPlayers; }
    void SetMaxLeaderBoardPlayers(int32_t count) { m_MaxLeaderBoardPlayers = count; }

    /// After the player's record or the season's definition was loaded.
    Engine::Event<> DataLoaded;

    static constexpr int32_t kCheckpointWaves = 5;

protected:
    void OnLoaded() override {
        DataAccessObject::OnLoaded();
        DataLoaded.Raise();
    }

private:
    inline static const std::string kNoArena;
    inline static const std::vector<std::string> kNoHeroes;
    Engine::Ref<HolidayArenaDefinitionDataRaw> m_Definition;
    Engine::Ref<ServerTime> m_ServerTime;
    int32_t m_MaxLeaderBoardPlayers = 50;
    FreeEntries m_FreeEntryRule = FreeEntries::FromTable(30, 3);
};

}  // namespace Kelvo::HolidayArena
