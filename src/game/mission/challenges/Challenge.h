#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ChainKillCounter;
class IMission;
class Map;
class MissionChallengeConfigRow;
class PlayerController;
class ReloadingMiniGame;
class ZombieSpawner;

/// What a challenge may hook when the mission starts.
struct ChallengeReferences {
    Engine::Ref<PlayerController> player;
    Engine::Ref<ZombieSpawner> zombieSpawner;
    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator;
    Engine::Ref<IMission> mission;
    Engine::Ref<ReloadingMiniGame> reloadingMiniGame;
    Engine::Ref<ChainKillCounter> chainKillCounter;
    Engine::Ref<Map> map;
};

/// One of a mission's three challenges: a small optional goal that earns a star. It is made from its row of the
/// challenge table when the mission is set up, and watches the game only from its `Init` at the mission's start
/// to its `Dispose`.
class Challenge : public Engine::Object {
public:
    static void Describe(Engine::Type<Challenge>& type) { type.Name("Kelvo::Challenge"); }
    Challenge(Engine::Ref<MissionChallengeConfigRow> row, IMission* mission, int32_t index, bool isHard);

    int32_t index() const { return m_ChallengeIndex; }
    bool isHard() const { return m_IsHard; }
    float targetValue1() const;
    float targetValue2() const;
    bool failed() const { return m_Failed; }
    const Engine::Ref<MissionChallengeConfigRow>& configRow() const { return m_ConfigRow; }

    /// What the player reads.
    virtual std::string text() const { return {}; }
    virtual bool isSuccess() const;
    /// Earned in an earlier play, as the mission stores it.
    virtual bool completed() const;
    /// 0..1.
    virtual float progress() const;
    /// Hooks the kind into the running mission.
    virtual void Init(const ChallengeReferences& references);
    /// Once, when the player has won, before `Dispose`.
    virtual void MissionWon();
    virtual void Reset();
    /// Unhooks everything; a second call does nothing more.
    virtual void Dispose() { m_Disposables.Clear(); }

protected:
    /// Adds 1 to the count and succeeds once it reaches the target, unless failed.
    void CountUp();
    /// The text of the id in the current language, with the target as its argument when `withTarget`.
    std::string Localized(const std::string& id, bool withTarget) const;
    /// The plural id above a target of 1, else the singular one, formatted with the target.
    std::string PluralText(const char* many, const char* one) const;
    static Tarnwick::Core::LocalizationModule* Localization();

    Engine::Ref<MissionChallengeConfigRow> m_ConfigRow;
    float m_CurrentProgress = 0;
    // The mission owns its challenges; this never outlives it.
    IMission* m_Mission = nullptr;
    int32_t m_ChallengeIndex = 0;
    bool m_IsHard = false;
    mutable bool m_Success = false;
    mutable bool m_Failed = false;
    Engine::DisposableBag m_Disposables;
};

/// Makes the challenge of a table row, and turns results into the flags the server keeps.
class MissionChallengeParsing {
public:
    /// A missing row gives the finish challenge; an unknown kind gives none.
    static Engine::Ref<Challenge> CreateMissionChallenge(const Engine::Ref<MissionChallengeConfigRow>& row,
                                                         IMission* mission, int32_t index, bool isHard);
    /// A mission's list, one slot a row in order. A missing row gives the finish challenge only while the list
    /// has none: a mission that names no challenges asks the player to finish it once, and the other slots stay
    /// empty, so each slot keeps its place in the stored flags.
    static std::vector<Engine::Ref<Challenge>> CreateMissionChallenges(
        const std::vector<Engine::Ref<MissionChallengeConfigRow>>& rows, IMission* mission, bool isHard);
    /// One flag a challenge, in order: 1 where it is a success (earlier stars included); 0 for an empty slot.
    static std::vector<int32_t> ConvertChallengesToServerData(const std::vector<Engine::Ref<Challenge>>& challenges);
    /// The stored flags with the new successes set; a 0 never clears a stored 1. No stored flags: the new ones.
    static std::vector<int32_t> SetNewChallenges(const std::vector<int32_t>& newChallenges,
                                                 std::vector<int32_t> currentChallenges);
};

}  // namespace Kelvo
