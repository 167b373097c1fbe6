#pragma once
#include "engine/tasks/Task.h"
#include "game/model/objectives/Objective.h"

namespace Kelvo {

/// An objective over a state of the player: it works out its progress one frame after it starts, once every data
/// manager has read the reply that built it, and again on the events its kind subscribes to.
class GlobalObjective : public Objective {
public:
    static void Describe(Engine::Type<GlobalObjective>& type) { type.Name("Kelvo::GlobalObjective").Base<Objective>(); }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    void Dispose() override;
    /// Catches the count up with the state and, while not complete, subscribes to what can change it.
    virtual void InitializeCompletion() {}

private:
    Engine::Task<> CheckCompletionAfterInitialization();

    // An owner that replaces the objective within its first frame disposes it before the check: the check then
    // does nothing, so no count goes out for a record that is no longer shown.
    bool m_Disposed = false;
};

}  // namespace Kelvo
