#include "game/model/objectives/kinds/ObjectiveProgressStates.h"
#include "engine/core/Log.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/data/progression/OperationPacksData.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/objectives/PostedValues.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFinishCampaignBase);
KELVO_REGISTER(ObjectiveFinishCampaign);
KELVO_REGISTER(ObjectiveFinishHardCampaign);
KELVO_REGISTER(ObjectiveCompleteOperation);

void ObjectiveCompleteOperation::Construct(Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager) {
    m_OperationPacksManager = std::move(operationPacksManager.value);
}

Engine::Ref<OperationPack> ObjectiveCompleteOperation::FindPack() const {
    const auto& data = m_OperationPacksManager ? m_OperationPacksManager->data() : nullptr;
    return data ? data->GetOperationPack(targetY()) : nullptr;
}

std::string ObjectiveCompleteOperation::m_ParamY() const {
    const auto pack = FindPack();
    if (!pack) return {};
    return localization() ? localization()->Localize(pack->localizationId()) : pack->localizationId();
}

void ObjectiveCompleteOperation::InitializeCompletion() {
    if (!FindPack()) {
        Engine::Log::Error("Failed to find operation pack: {}.", targetY());
        return;
    }
    ValidateCondition();
    if (isCompleted() || !m_OperationPacksManager) return;
    m_OperationPacksManager->OperationClaimed.Add(this, &ObjectiveCompleteOperation::OnOperationClaimed);
    m_Connected = true;
}

void ObjectiveCompleteOperation::ValidateCondition() {
    const auto pack = FindPack();
    if (!pack) return;
    const auto& active = pack->activeOperation();
    const int32_t completed = pack->isCompleted() || !active ? pack->operationsCount() : active->displayNumber() - 1;
    if (completed > current()) Increment(completed - current());
}

void ObjectiveCompleteOperation::OnOperationClaimed() {
    PostedValues::Guarded("ObjectiveCompleteOperation", [this] { ValidateCondition(); });
}

void ObjectiveCompleteOperation::Dispose() {
    GlobalObjective::Dispose();
    if (m_OperationPacksManager && std::exchange(m_Connected, false))
        m_OperationPacksManager->OperationClaimed.RemoveAll(this);
}

}  // namespace Kelvo
