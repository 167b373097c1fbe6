#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"
#include "game/model/objectives/ObjectiveSeams.h"

namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class IObjectiveData;

/// A counted goal over a record that its owner keeps: win five campaign missions, unlock three heroes. A kind
/// decides what it counts by subscribing in `Init`; every count and claim goes through the objective manager,
/// which changes the record and tells the server.
class Objective : public Engine::Object {
public:
    enum class State : int32_t { InProgress = 0, Claimable = 1, Completed = 2 };

    static void Describe(Engine::Type<Objective>& type) { type.Name("Kelvo::Objective"); }
    void Construct(Engine::Ref<GameRewardParsing> gameRewardParsing,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<IObjectiveManager> objectivesManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    virtual int32_t guiCurrent() const { return current(); }
    virtual int32_t guiTarget() const { return targetX(); }
    /// Whether the screens can lead the player to where this objective advances.
    virtual bool hasShortcut() const { return false; }
    virtual std::string objectiveAnalyticName() const { return "Objective base name"; }
    virtual std::string m_LocalizationId() const { return {}; }
    virtual std::string m_ParamX() const;
    virtual std::string m_ParamY() const;
    /// Binds the record and the owner; a kind calls this first, then subscribes.
    virtual void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                      Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex);
    /// Ends every subscription; the objective counts nothing more.
    virtual void Dispose();

    void Claim();
    void ClaimLocally();
    void IncrementLocally(int32_t value);
    bool ContainCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& reward) const;

    bool m_IsActive() const { return m_ObjectiveDataRaw != nullptr; }
    bool isCompleted() const { return m_IsActive() && current() >= targetX(); }
    bool isClaimed() const;
    int32_t current() const;
    int32_t targetX() const;
    const std::string& targetY() const;
    const std::string& m_TargetY() const { return targetY(); }
    int32_t m_TargetYInt() const { return m_TargetYIntValue; }
    State state() const;
    bool hasNotification() const { return state() == State::Claimable; }
    /// The displayed count over the displayed target, within 0 and 1; a target of 0 reads as done.
    float progress() const;
    /// Claimable first, then the lower count, claimed last.
    int32_t sortingNumber() const;
    std::string text() const;

    const Engine::Ref<IObjectiveData>& record() const { return m_ObjectiveDataRaw; }
    const Engine::Ref<IObjectiveOwner>& owner() const { return m_Owner; }
    const Engine::Ref<IObjectiveGameModeData>& gameModeData() const { return m_GameModeData; }
    int32_t index() const { return m_Index; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

protected:
    /// The one way a kind advances: by what is still missing at most, nothing below 1 or once complete.
    void Increment(int32_t value);
    void Complete();
    /// Sets the count back to 0 on the device only, unless complete.
    void ResetCurrentProgress();
    /// Wraps a value in the azure colour of the game's texts.
    static std::string Azure(const std::string& value);
    /// A translated name wrapped in azure; empty for no key.
    std::string AzureName(const std::string& localizationId) const;
    /// The size of team that the parameter names; one outside 1 to 3 is logged and kept.
    int32_t TargetTeamSize() const;

    Tarnwick::Core::EventAggregator& eventAggregator() const { return *m_EventAggregator; }
    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }
    Engine::DisposableBag& disposables() { return m_Disposables; }

private:
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<IObjectiveManager> m_ObjectivesManager;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<IObjectiveData> m_ObjectiveDataRaw;
    Engine::Ref<IObjectiveGameModeData> m_GameModeData;
    Engine::Ref<IObjectiveOwner> m_Owner;
    int32_t m_Index = 0;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    int32_t m_TargetYIntValue = 0;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
