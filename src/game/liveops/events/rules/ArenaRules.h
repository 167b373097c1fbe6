#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRuleOfMode.h"

namespace Kelvo {
class CreateArenaGameAction;
class EndArenaGameAction;
class GameModesUnlockManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the arena's rules share: their shortcut leads to the arena, closed while the arena is locked.
class EventRuleArena : public EventRuleOfMode {
public:
    static void Describe(Engine::Type<EventRuleArena>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleArena").Base<EventRuleOfMode>();
    }

protected:
    bool IsModeLocked(const GameModesUnlockManager& unlocks) const override;
    /// Subscribes to the runs' ends that the server accepted.
    void FollowEnds();
    virtual void OnEnd(const EndArenaGameAction& /*ended*/) {}
};

/// Points for a run started with a team of exactly `paramX` heroes.
class EventRuleArenaEnter : public EventRuleArena {
public:
    static void Describe(Engine::Type<EventRuleArenaEnter>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleArenaEnter").Base<EventRuleArena>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "arenaEnter"; }

private:
    void OnCreate(const Engine::Ref<CreateArenaGameAction>& created);

    int32_t m_TeamSize = 0;
};

/// Points for each wave of the `paramX` range ("X-Y") that a run completed.
class EventRuleArenaCompleteWave : public EventRuleArena {
public:
    static void Describe(Engine::Type<EventRuleArenaCompleteWave>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleArenaCompleteWave").Base<EventRuleArena>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "arenaCompleteWave"; }
    /// The waves of [desiredStart, desiredEnd] among those from `startWave` + 1 to `reached`.
    static int32_t FinishedWavesIn(int32_t startWave, int32_t reached, int32_t desiredStart, int32_t desiredEnd);

protected:
    void OnEnd(const EndArenaGameAction& ended) override;
    std::vector<std::string> textArguments() const override;

private:
    int32_t m_LowerWave = 1;
    int32_t m_HigherWave = 5;
};

/// Points for each boss kill of a run.
class EventRuleArenaWinBoss : public EventRuleArena {
public:
    static void Describe(Engine::Type<EventRuleArenaWinBoss>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleArenaWinBoss").Base<EventRuleArena>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "arenaWinBoss"; }

protected:
    void OnEnd(const EndArenaGameAction& ended) override;
};

/// Points for each hero of tier `paramX` in a run's team, won or lost.
class EventRuleArenaHeroTier : public EventRuleArena {
public:
    static void Describe(Engine::Type<EventRuleArenaHeroTier>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleArenaHeroTier").Base<EventRuleArena>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "arenaHeroTier"; }
    bool IsCorrectHero(const Hero& hero) const override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::Arena; }

protected:
    void OnEnd(const EndArenaGameAction& ended) override;

private:
    int32_t m_HeroTier = 0;
};

}  // namespace Kelvo::RegularEvents
