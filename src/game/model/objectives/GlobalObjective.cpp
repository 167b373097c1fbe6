/*
 * Delays an objective's first progress check by one frame after Init, and drops it if the
 * objective was disposed meanwhile.
 */
#include "game/model/objectives/GlobalObjective.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"

namespace Kelvo {

KELVO_REGISTER(GlobalObjective);

void GlobalObjective::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                           Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Not awaited: Init returns before the check has run.
    CheckCompletionAfterInitialization().Forget();
}

void GlobalObjective::Dispose() {
    m_Disposed = true;
    Objective::Dispose();
}

Engine::Task<> GlobalObjective::CheckCompletionAfterInitialization() {
    co_await Engine::Wait::NextFrame();
    if (m_Disposed) co_return;
    try {
        InitializeCompletion();
    } catch (const std::exception& error) {
        // Nobody awaits this task, so a failure is logged here and the objective stays in place.
        Engine::Log::Exception(error, "GlobalObjective.InitializeCompletion");
    }
}

}  // namespace Kelvo
