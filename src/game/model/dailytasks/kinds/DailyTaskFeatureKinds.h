/*
 * Declares two families of daily tasks, one for game modes and one for shop features. Each
 * family's base holds a lock manager and answers canBeShownToPlayer through one pure virtual
 * question, which the concrete kinds fill in with their own lock. A kind's life runs in order:
 * Construct stores its services, Init starts listening, events raise the count, and Dispose stops
 * it. Construct has to come before Init, because the wheel and gift kinds read their managers
 * there to find the events to hook.
 */
#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

// The task kinds of the game modes and shop features that count what those features report: each mode's kind
// hears the mode's finished requests, once the server took them; the crate, wheel and gift kinds hear their
// features' requests and events.
namespace Kelvo {

class AlienGift;
class AlienGiftManager;
class BuyCrateAction;
class ExchangeData;
class ExchangeManager;
class LockedGuiManager;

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
    // The mode kinds declare no Construct of their own, so this one serves them all.
    void Construct(Engine::Ref<GameModesUnlockManager> unlocks) { m_GameModesUnlockManager = std::move(unlocks); }
    // The button stays through completion and goes away only with the claim.
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    bool canBeShownToPlayer() const override;

protected:
    // A new mode kind has to answer this with its own lock. It may rely on a valid reference,
    // since canBeShownToPlayer checks the manager first.
    virtual bool isModeLocked(const GameModesUnlockManager& unlocks) const = 0;

private:
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

class DailyTaskFinishRaid : public DailyTaskGameModeBase {
public:
    static void Describe(Engine::Type<DailyTaskFinishRaid>& type) {
        type.Name("Kelvo::DailyTaskFinishRaid").Base<DailyTaskGameModeBase>();
    }
    // The server calls this kind "completeRaid"; the factory looks it up by that name, not by this
    // one.
    std::string taskName() const override { return "finishRaids"; }
    std::string text() const override { return TargetText("ID_DailyTaskFinishOneRaid", "ID_DailyTaskFinishRaids"); }

    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isModeLocked(const GameModesUnlockManager& unlocks) const override;
};

// Hears two sources, played games and quick wins, and adds one for each win from either.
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

// Hears played operations and quick wins; the latter can add more than one at a time.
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

// The one mode kind with state of its own: it counts runs that beat earlier marks, so it has to
// remember those marks between the start and the end of a run.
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
    // Stores the marks to beat from the snapshots that the start of a run carries.
    void OnCreated(const Engine::Ref<CreateArenaGameAction>& created);
    // Compares the finished run with the stored marks, and so depends on OnCreated having run for
    // the same run.
    void OnEnded(const Engine::Ref<EndArenaGameAction>& ended);

    /// The best run before the one that started last: its wave and the boss's damage over every run.
    int64_t m_LastBossDamagedTotal = 0;
    // Both marks start at zero and are compared with a strict "greater than", so until a start has
    // been heard, a run needs at least wave 1 or some boss damage to count.
    int32_t m_LastMaxReachedWave = 0;
};

// Counts submitted fights, whatever their outcome.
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

/// A task of a shop feature, shown once the feature is open.
class DailyTaskShopFeatureBase : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskShopFeatureBase>& type) {
        type.Name("Kelvo::DailyTaskShopFeatureBase").Base<DailyTask>();
    }
    // The concrete shop kinds declare their own Construct, which hides this one under C++ name
    // lookup. It has to be called for the base as well, or m_LockedGuiManager stays empty and the
    // task is never shown.
    void Construct(Engine::Optional<Engine::Ref<LockedGuiManager>> locks);
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    bool canBeShownToPlayer() const override;

protected:
    // Called only with a manager present; true hides the task.
    virtual bool isFeatureLocked(const LockedGuiManager& locks) const = 0;

private:
    Engine::Ref<LockedGuiManager> m_LockedGuiManager;
};

// Counts crates and not purchases: a successful purchase adds the number of crates in it, a free
// claim adds one.
class DailyTaskOpenCrate : public DailyTaskShopFeatureBase {
public:
    static void Describe(Engine::Type<DailyTaskOpenCrate>& type) {
        type.Name("Kelvo::DailyTaskOpenCrate").Base<DailyTaskShopFeatureBase>();
    }
    // Takes only what this kind adds; the lock manager comes through the base's Construct.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);
    std::string taskName() const override { return "openCrate"; }
    std::string text() const override { return TargetText("ID_DailyTaskOpenOneCrate", "ID_DailyTaskOpenCrates"); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    bool isFeatureLocked(const LockedGuiManager& locks) const override;

private:
    void OnBought(const Engine::Ref<BuyCrateAction>& bought);

    // May be empty, as the module is optional; it is used to work out how many crates a purchase
    // holds.
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
};

// Counts through an event of the exchange data instead of the aggregator, and therefore has to
// override Dispose to unhook itself.
class DailyTaskSpinWheel : public DailyTaskShopFeatureBase {
public:
    static void Describe(Engine::Type<DailyTaskSpinWheel>& type) {
        type.Name("Kelvo::DailyTaskSpinWheel").Base<DailyTaskShopFeatureBase>();
    }
    void Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchange);
    std::string taskName() const override { return "spinWheel"; }
    std::string text() const override { return TargetText("ID_DailyTaskSpinWheelOne", "ID_DailyTaskSpinWheel"); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;
    void Dispose() override;

protected:
    bool isFeatureLocked(const LockedGuiManager& locks) const override;

private:
    // The event carries no amount, so each reward received counts as one spin.
    void OnSpun() { Increment(1); }

    Engine::Ref<ExchangeManager> m_ExchangeManager;
    // Set in Init from the manager and kept for Dispose; empty when there was no manager or it had
    // no data.
    Engine::Ref<ExchangeData> m_Exchange;
};

// Hooks the gift manager's event directly, so its Init and Dispose have to stay a matching pair.
class DailyTaskAlienGift : public DailyTaskShopFeatureBase {
public:
    static void Describe(Engine::Type<DailyTaskAlienGift>& type) {
        type.Name("Kelvo::DailyTaskAlienGift").Base<DailyTaskShopFeatureBase>();
    }
    void Construct(Engine::Optional<Engine::Ref<AlienGiftManager>> gifts);
    std::string taskName() const override { return "alienGift"; }
    std::string text() const override {
        return TargetText("ID_DailyTaskOpenOneAlienGift", "ID_DailyTaskOpenXAlienGifts");
    }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;
    // Removes the handler first and runs the base's Dispose last, so that no gift can reach a task
    // that is already disposed.
    void Dispose() override;

protected:
    bool isFeatureLocked(const LockedGuiManager& locks) const override;

private:
    void OnGiftReceived(Engine::Ref<AlienGift> gift);

    // Optional: while it is empty, Init and Dispose skip the hook and no gift is counted.
    Engine::Ref<AlienGiftManager> m_AlienGiftManager;
};

}  // namespace Kelvo
