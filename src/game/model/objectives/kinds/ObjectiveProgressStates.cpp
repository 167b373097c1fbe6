/*
 * Checks campaign and operation objectives against the player's standing progress, first at
 * InitializeCompletion and again when something relevant happens. The campaign kinds compare the
 * mission to play next with the target world and district and complete in one step. The operation
 * kind works out how many operations of a pack are done and adds what is missing. Neither trusts
 * the content of an event: the event only prompts a new look at the managers.
 */
#include "game/model/objectives/kinds/ObjectiveProgressStates.h"
#include "engine/core/Log.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/progression/OperationPacksData.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/objectives/PostedValues.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFinishCampaignBase);
KELVO_REGISTER(ObjectiveFinishCampaign);
KELVO_REGISTER(ObjectiveFinishHardCampaign);
KELVO_REGISTER(ObjectiveCompleteOperation);

void ObjectiveFinishCampaignBase::Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                                            Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_CampaignManager = std::move(campaignManager.value);
}

std::string ObjectiveFinishCampaignBase::m_ParamX() const {
    const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
    // Without the world looks there is no name to show, so the parameter is empty and carries no
    // colour tags.
    if (!looks) return {};
    const std::string id = looks->GetLocalization(targetX());
    return "<color=" + KelvoColors::azureString() + ">" + (localization() ? localization()->Localize(id) : id) +
           "</color>";
}

void ObjectiveFinishCampaignBase::InitializeCompletion() {
    // Checked before subscribing, since the district may have been finished long ago; then no
    // subscription is needed.
    CheckMissionFinish();
    if (isCompleted()) return;
    disposables().Add(eventAggregator().Subscribe<NewCampaignMissionOpenedEvent>(
        this, &ObjectiveFinishCampaignBase::OnNewCampaignMissionOpened));
}

// The header declares the parameter as NewCampaignMissionOpenedEventOf<CampaignMission>, so the
// shorter name must stay an alias of that same type.
void ObjectiveFinishCampaignBase::OnNewCampaignMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>&) {
    if (!isCompleted()) CheckMissionFinish();
}

void ObjectiveFinishCampaignBase::CheckMissionFinish() {
    const auto difficulty = m_ObjectiveDifficulty();
    const auto next =
        m_SelectCampaignManager ? m_SelectCampaignManager->GetActualCampaignForDifficulty(difficulty) : nullptr;
    // No mission for the difficulty, or one in an earlier world, means that the target has not
    // been reached. From here on the world is the target's or a later one.
    if (!next || next->worldNumber() < targetX()) return;
    // In a later world the district no longer matters: with target world 2, district 9, a next
    // mission in world 3, district 1 completes it.
    if (next->worldNumber() > targetX()) return Complete();
    const bool finished =
        difficulty == CampaignMissionBase::Difficulty::Hard ? next->finishedHard() : next->finishedNormal();
    const int32_t district = m_TargetYInt();
    // An unfinished next mission proves only the districts before it, a finished one proves its
    // own as well. For target district 3, an unfinished mission in district 3 is not enough and
    // one in district 4 is; a finished mission in district 3 is enough.
    if (finished ? next->districtNumber() >= district : next->districtNumber() > district) Complete();
}

void ObjectiveCompleteOperation::Construct(Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager) {
    m_OperationPacksManager = std::move(operationPacksManager.value);
}

// Looks the pack up by id on each call and keeps no copy. Null stands for a missing manager,
// missing data or an unknown id alike.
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
    // An unknown pack leaves the objective unconnected and its progress untouched.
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
    // The active operation is not done yet, so display number 4 means 3 completed. A completed
    // pack, or one with no active operation, counts as all of its operations.
    const int32_t completed = pack->isCompleted() || !active ? pack->operationsCount() : active->displayNumber() - 1;
    // Progress only moves up: with 3 completed and a current value of 1 it adds 2, and with a
    // current value of 3 or more it does nothing.
    if (completed > current()) Increment(completed - current());
}

void ObjectiveCompleteOperation::OnOperationClaimed() {
    PostedValues::Guarded("ObjectiveCompleteOperation", [this] { ValidateCondition(); });
}

void ObjectiveCompleteOperation::Dispose() {
    GlobalObjective::Dispose();
    // The exchange clears the flag while reading it, so the handler is removed once, and only if
    // it had been added.
    if (m_OperationPacksManager && std::exchange(m_Connected, false))
        m_OperationPacksManager->OperationClaimed.RemoveAll(this);
}

}  // namespace Kelvo
