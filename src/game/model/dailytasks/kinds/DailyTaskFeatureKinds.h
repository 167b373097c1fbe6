#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

// The task kinds of the game modes and shop features that count what those features report: each mode's kind
// hears the mode's finished requests, once the server took them.
// TODO(crates, offers, alien-gift): the crate, wheel and gift kinds hear their features' events; until then they
// count nothing, and the server deals none of them.
namespace Kelvo {

class CreateArenaGameAction;
class EndArenaGameAction;
class EndDailyOpGameAction;
class EndDarkZoneGameAction;
class EndVersusGameAction;
class FinishRaidAction;
class GameModesUnlockManager;
class QuickWinDailyOpCommand;
class QuickWinDarkZoneCommand;
class SubmitPowerFightAction;

/// A task of a game mode, shown once the mode is unlocked.
class DailyTaskGameModeBase : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskGameModeBase>& type) {
        type.Name("Kelvo::DailyTaskGameModeBase").Base<DailyTask>();
    }
    void Construct(Engine::Ref<GameModesUnlockManager> unlocks) { m_GameModesUnlockManager = std::move(unlocks); }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    bool canBeShownToPlayer() const override;

protected:
    virtual bool isModeLocked(const GameModesUnlockManager& unlocks) const = 0;

private:
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

class DailyTaskFinishRaid : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskFinishRaid>& type) {
        type.Name("Kelvo::DailyTaskFinishRaid").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "finishRaids"; }
    std::string text() const override { return TargetText("ID_DailyTaskFinishOneRaid", "ID_DailyTaskFinishRaids"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

class DailyTaskWinDarkZone : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskWinDarkZone>& type) {
        type.Name("Kelvo::DailyTaskWinDarkZone").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "winDarkZone"; }
    std::string text() const override { return TargetText("ID_DailyTaskWinOneDarkZone", "ID_DailyTaskWinDarkZone"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

class DailyTaskWinDailyOps : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskWinDailyOps>& type) {
        type.Name("Kelvo::DailyTaskWinDailyOps").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "winDailyOps"; }
    std::string text() const override { return TargetText("ID_DailyTaskWinDailyOps", "ID_DailyTaskWinDailyOps"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

class DailyTaskArenaProgress : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskArenaProgress>& type) {
        type.Name("Kelvo::DailyTaskArenaProgress").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "progressArena"; }
    std::string text() const override {
        return TargetText("ID_DailyTaskArenaProgressOne", "ID_DailyTaskArenaProgress");
    }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;

private:
    void OnCreated(const Engine::Ref<CreateArenaGameAction>& created);
    void OnEnded(const Engine::Ref<EndArenaGameAction>& ended);

    /// The best run before the one that started last: its wave and the boss's damage over every run.
    double m_LastBossDamagedTotal = 0;
    int32_t m_LastMaxReachedWave = 0;
};

class DailyTaskPowerFight : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskPowerFight>& type) {
        type.Name("Kelvo::DailyTaskPowerFight").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "powerFight"; }
    std::string text() const override { return TargetText("ID_DailyTaskPowerFight", "ID_DailyTaskPowerFight"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

class DailyTaskPlayerVsPlayer : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskPlayerVsPlayer>& type) {
        type.Name("Kelvo::DailyTaskPlayerVsPlayer").Base<DailyTaskGameModeBase>();
    }
    std::string taskName() const override { return "playVersus"; }
    std::string text() const override { return TargetText("ID_DailyTaskPlayVersusOne", "ID_DailyTaskPlayVersusX"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

class DailyTaskOpenCrate : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskOpenCrate>& type) {
        type.Name("Kelvo::DailyTaskOpenCrate").Base<DailyTask>();
    }
    std::string taskName() const override { return "openCrate"; }
    std::string text() const override { return TargetText("ID_DailyTaskOpenOneCrate", "ID_DailyTaskOpenCrates"); }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
};

class DailyTaskSpinWheel : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskSpinWheel>& type) {
        type.Name("Kelvo::DailyTaskSpinWheel").Base<DailyTask>();
    }
    std::string taskName() const override { return "spinWheel"; }
    std::string text() const override { return TargetText("ID_DailyTaskSpinWheelOne", "ID_DailyTaskSpinWheel"); }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
};

class DailyTaskAlienGift : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskAlienGift>& type) {
        type.Name("Kelvo::DailyTaskAlienGift").Base<DailyTask>();
    }
    std::string taskName() const override { return "alienGift"; }
    std::string text() const override {
        return TargetText("ID_DailyTaskOpenOneAlienGift", "ID_DailyTaskOpenXAlienGifts");
    }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
};

}  // namespace Kelvo
