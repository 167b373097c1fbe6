#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/objectives/ObjectiveSeams.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"

namespace Kelvo::Alliances {

/// What an alliance task hands its objective beside the counted record: the task itself, for its difficulty.
class AllianceTaskObjectiveData : public Engine::Object, public IObjectiveGameModeData {
public:
    static void Describe(Engine::Type<AllianceTaskObjectiveData>& type) {
        type.Name("Kelvo::Alliances::AllianceTaskObjectiveData");
    }
    explicit AllianceTaskObjectiveData(Engine::Ref<PlayerAllianceTaskDataRaw> task = {}) : m_Task(std::move(task)) {}

    TaskDifficulty difficulty() const { return m_Task ? m_Task->difficulty : TaskDifficulty{}; }

private:
    Engine::Ref<PlayerAllianceTaskDataRaw> m_Task;
};

}  // namespace Kelvo::Alliances
