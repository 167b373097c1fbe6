#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaBracketLevels.h"
#include "game/model/data/competition/ArenaCheckpoints.h"
#include "game/model/data/competition/ArenaFallbackBracket.h"
#include "game/model/data/competition/ArenaRunRecord.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/data/competition/FreeEntries.h"
#include "game/model/data/competition/IArenaData.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Kelvo {

/// The data model of the player's arena state with the arena store.
class ArenaData : public Tarnwick::Core::DataAccessObject<ArenaData, ArenaPlayerDataRaw>,
                  public IBackgroundUpdatableData,
                  public IArenaData {
public:
    static void Describe(Engine::Type<ArenaData>& type) { type.Name("Kelvo::ArenaData"); }

    /// The boss's wave in the player's bracket; 0 while no arena runs.
    int32_t maxWave() const override {
        const auto bracket = currentBracket();
        return bracket ? bracket->wavesCount : 0;
    }
    std::string levelName() const override {
        const auto bracket = currentBracket();
        return bracket ? bracket->levelName : std::string();
    }
    int32_t levelMissionNumber() const override {
        const auto bracket = currentBracket();
        return bracket ? bracket->levelNumber : 0;
    }
    /// An arena runs: its definition is held and no next arena is announced.
    bool isArena() const { return m_Definition && m_NextArenaTimeStamp < 1; }
    /// The player's bracket of the running arena; none while none runs. The index is held to the brackets the
    /// definition lists too, and a definition without brackets has the fallback one.
    Engine::Ref<ArenaBracketDataRaw> currentBracket() const {
        if (!isArena()) return {};
        const auto& brackets = m_Definition->brackets;
        if (brackets.empty()) return ArenaFallbackBracket();
        return brackets[std::min(static_cast<size_t>(leaderBoardIndex()), brackets.size() - 1)];
    }
    const Engine::Ref<ArenaDataRaw>& definition() const { return m_Definition; }
    /// A checkpoint or a rank of the player's bracket pays a reward of that kind.
    bool HasReward(const GameReward& reward) const { return BracketHasReward(currentBracket().get(), reward); }
    /// The brackets of the running arena, whose wave counts bound the rows of their leaderboards; none between
    /// two arenas.
    const std::vector<Engine::Ref<ArenaBracketDataRaw>>* runningBrackets() const {
        return isArena() ? &m_Definition->brackets : nullptr;
    }
    /// The best wave of the day.
    int32_t reachedWaveNumber() const override { return raw().reachedWave; }
    int32_t guiReachedWave() const override { return std::min(reachedWaveNumber(), maxWave()); }
    int32_t attempts() const override { return raw().attempts; }
    /// The day's damage dealt to the boss, in whole points.
    int64_t bossDamaged() const override {
        return std::isfinite(raw().bossDamage) ? static_cast<int64_t>(std::floor(raw().bossDamage)) : 0;
    }
    /// The wave a run starts from: the last checkpoint reached, a multiple of five.
    int32_t startWave() const override { return raw().reachedWave / WAVES_IN_CHECKPOINT * WAVES_IN_CHECKPOINT; }
    /// The checkpoint the next run can reach.
    int32_t nextCheckpoint() const { return startWave() + WAVES_IN_CHECKPOINT; }
    /// The checkpoint rewards of the player's bracket at `wave` (5, 10, ...); the last ones beyond it.
    std::vector<Engine::Ref<DatabaseReward>> GetCheckpointRewards(int32_t wave) const {
        return CheckpointRewardsAt(currentBracket().get(), wave, WAVES_IN_CHECKPOINT);
    }
    /// Every wave of the bracket is cleared, or the boss has been hit: a run fights the boss.
    bool isBoss() const override {
        const int32_t waves = maxWave();
        return waves > 0 && (raw().reachedWave - 1 >= waves || bossDamaged() > 0);
    }
    /// The heroes the player's bracket asks for; `None` where it asks nothing.
    /// Read as the tables' texts are ("Toxic", "Agents", "Sniper"); anything else asks nothing.
    ElementType element() const override {
        const auto bracket = currentBracket();
        return bracket ? ConfigParsing::GetDamageType(bracket->elementId, false) : ElementType::None;
    }
    Faction faction() const override {
        const auto bracket = currentBracket();
        return bracket ? ConfigParsing::GetFaction(bracket->factionId, false) : Faction::None;
    }
    WeaponType weaponType() const override {
        const auto bracket = currentBracket();
        return bracket ? ConfigParsing::GetHeroType(bracket->classId, false) : WeaponType::None;
    }
    /// A run's end as the server took it, applied on the device until the next load brings the server's record.
    /// Raises no `DataLoaded`: that is for what a reply brought, and would drop the neighbourhood the run's end
    /// reply just stored.
    void UpdateLocalData(const ArenaRunFigures& run) { ApplyRunToRecord(rawData(), run, maxWave()); }
    ArenaSnapshot GetSnapshot() const { return ArenaSnapshot::Of(*this); }

    /// The player's bracket, whose leaderboard holds the player's row, held to the brackets the day's team levels
    /// make (one more than the levels).
    int32_t leaderBoardIndex() const {
        const auto levels = m_Definition ? static_cast<int32_t>(m_Definition->bracketLevels.size()) : 0;
        return std::clamp(raw().leaderBoardIndex, 0, levels);
    }
    /// The level bracket `index` opens at (`minimal` 1) or its last (`minimal` 0), by the day's team levels.
    int32_t GetLevelNumberLeaderBoards(int32_t index, int32_t minimal) const {
        return m_Definition ? LevelNumberLeaderBoards(m_Definition->bracketLevels, index, minimal) : minimal;
    }
    /// The running arena's id; empty while none runs.
    const std::string& arenaId() const override { return m_Definition ? m_Definition->arenaId : kNoArena; }
    /// Rows a bracket's leaderboard shows, the player's pinned row aside.
    int32_t maxLeaderBoardPlayers() const { return m_MaxLeaderBoardPlayers; }
    void SetMaxLeaderBoardPlayers(int32_t count) { m_MaxLeaderBoardPlayers = count; }
    /// The arena of the day, as a player-data reply or "getarenadata" sent it; none keeps the one held. The
    /// listeners hear of it only while it runs.
    void LoadDefinition(Engine::Ref<ArenaDataRaw> definition) {
        if (!definition) return;
        for (const auto& bracket : definition->brackets)
            if (bracket) RepairWaveCount(*bracket, WAVES_IN_CHECKPOINT, "Arena");
        m_Definition = std::move(definition);
        if (isArena()) DataLoaded.Raise();
    }

    /// When the next arena starts, while none runs; a negative time keeps the one held. A reply sets it before
    /// its definition.
    void SetNextArenaTimeStamp(int64_t timeStamp) {
        if (timeStamp >= 0) m_NextArenaTimeStamp = timeStamp;
    }
    int64_t nextArenaTimeStamp() const override { return m_NextArenaTimeStamp; }
    /// The server's clock, in seconds.
    void SetClock(std::function<int64_t()> now) { m_Now = std::move(now); }
    /// The running arena has reached its midnight, or the next one has begun.
    bool shouldGetNewData() const override {
        // A definition held between two arenas is the last one's: the next arena's start is what counts then.
        return ShouldGetNewData(isArena() ? m_Definition.get() : nullptr, m_NextArenaTimeStamp, now());
    }
    /// Between two arenas without a known start there is nothing to ask for: the player data brings the next one.
    static bool ShouldGetNewData(const ArenaDataRaw* running, int64_t nextArenaTimeStamp, int64_t now) {
        if (running) return now >= running->midnight;
        return nextArenaTimeStamp > 0 && now >= nextArenaTimeStamp;
    }

    /// After the player's record or the arena's definition was loaded.
    Engine::Event<> DataLoaded;

    /// How free entries refill, as the tables say.
    void SetFreeEntryRule(FreeEntries rule) { m_FreeEntryRule = rule; }
    const FreeEntries& freeEntryRule() const { return m_FreeEntryRule; }
    int32_t freeEntriesAmount() const override { return FreeEntriesHeld(raw().freeEntries, m_FreeEntryRule, now()); }
    Engine::Ref<TimeRechargingCurrency> freeEntries() const override { return raw().freeEntries; }
    /// Seconds to the next free entry; 0 with none due.
    int64_t timeTillNextFreeEntry() const { return SecondsTillFreeEntry(raw().freeEntries, m_FreeEntryRule, now()); }
    /// Spends a free entry the server has taken too; false, changing nothing, when none is held.
    bool SpendFreeEntry() { return raw().freeEntries && m_FreeEntryRule.Spend(*rawData().freeEntries, now()); }
    int32_t ticketPrice() const override { return m_Definition ? m_Definition->entryPrice : 0; }

    /// A restock of the store asked for, counted at once as the server counts it; an ad's counts among the ads too.
    void CountStoreRestock(bool byAd) {
        ++rawData().restockCount;
        if (byAd) ++rawData().adCount;
    }
    void MarkStoreShown() { rawData().shown = true; }

protected:
    void OnLoaded() override {
        DataAccessObject::OnLoaded();
        DataLoaded.Raise();
    }

private:
    int64_t now() const { return m_Now ? m_Now() : 0; }

    inline static const std::string kNoArena;
    Engine::Ref<ArenaDataRaw> m_Definition;
    int64_t m_NextArenaTimeStamp = 0;
    std::function<int64_t()> m_Now;
    int32_t m_MaxLeaderBoardPlayers = 50;
    FreeEntries m_FreeEntryRule = FreeEntries::FromTable(30, 3);
};

}  // namespace Kelvo
