#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/raids/RaidSlot.h"

namespace Kelvo {

class GameReward;
class RaidManager;
class RaidRaw;

/// One raid on offer. It keeps no copy of its record: every value is read from the raid data's current record
/// and the server's clock, so a raid object is thrown away with each load and found again by its id.
class Raid : public Engine::Object {
public:
    enum class State : int32_t { NotStarted = 0, Running = 1, Completed = 2, Claimed = 3 };

    static void Describe(Engine::Type<Raid>& type) { type.Name("Kelvo::Raid"); }
    Raid(Engine::Weak<RaidManager> raids, std::string raidId);

    State state() const;
    const std::string& raidId() const { return m_RaidId; }
    std::string raidNameId() const;
    /// Length in whole seconds.
    int64_t duration() const;
    int64_t finishTime() const;
    /// Seconds until the finish time; negative once it has passed.
    int64_t remainingTime() const;
    /// The part of the raid still to run, 0 to 1.
    float progress() const;
    int32_t heroesPower() const;
    bool allSlotsFilled() const;
    int32_t requiredPower() const;
    float chance() const;
    int32_t rushPrice() const;
    bool canBeReducedByAd() const;
    int32_t adReductionSeconds() const;
    bool isTutorial() const;
    /// The raid began before the start of the current server day.
    bool startedBeforeMidnight() const;

    const std::vector<Engine::Ref<RaidSlot>>& heroSlots() const { return m_HeroSlots; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    std::vector<std::string> heroIds() const;

    void SelectHero(const Engine::Ref<Hero>& hero, int32_t slotIndex);
    /// Sends a raid whose slots are all filled; false, changing nothing, for any other.
    bool Start();
    /// Finishes a running raid now for its rush price and claims it; false for any other.
    bool Rush();
    /// Claims a completed raid; false for any other.
    bool Claim();
    void ReduceRaidTimeByAd();
    bool ContainsCardReward(const std::string& cardId) const;
    bool ContainsReward(const Engine::Ref<GameReward>& reward) const;

private:
    RaidRaw* raw() const;
    void FreeHeroes(bool startedBeforeMidnight);
    double now() const;

    Engine::Weak<RaidManager> m_Raids;
    std::string m_RaidId;
    std::vector<Engine::Ref<RaidSlot>> m_HeroSlots;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

}  // namespace Kelvo
