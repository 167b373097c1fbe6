/*
 * Pairs the active operation that the server sent with the road of steps read from the config
 * sheets. Build makes the operation first and then the steps, and currentConfigIndex finds the
 * step that matches the operation's number and phase. A new operation from the server replaces the
 * active one while the road stays as it was read. The count of operations, the top reward and
 * completion depend on the road's last step, so without sheets they fall back to 0, null and the
 * claim alone. Times are measured on the server clock.
 */
#include "game/liveops/operations/OperationPack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/operations/ConfigOperation.h"
#include "game/liveops/operations/Operation.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/promotions/OperationPackConfig.h"
#include "game/model/tables/promotions/OperationPacksConfig.h"

namespace Kelvo {

OperationPack::OperationPack(Engine::Ref<OperationPackDataRaw> raw, OperationServices services)
    : m_OperationPackDataRaw(std::move(raw)), m_Services(std::move(services)) {}

void OperationPack::Build() {
    // A pack may come without an active operation; it then counts as completed and shows no
    // notifications.
    if (m_OperationPackDataRaw->activeOperation)
        m_ActiveOperation = MakeOperation(m_OperationPackDataRaw->activeOperation);
    ReadConfigs();
    LogTimes();
}

Engine::Ref<Operation> OperationPack::MakeOperation(Engine::Ref<OperationDataRaw> raw) {
    auto operation = Engine::New<Operation>(std::move(raw), Engine::Weak<OperationPack>(this), m_Services);
    // The objectives are made in a second step because they take the finished operation as their
    // owner.
    operation->CreateObjectives();
    return operation;
}

std::string OperationPack::PictureKey(const std::string& imageName) {
    // An image name of "spring" gives "Textures/Remote/kelvo-operation-spring.png".
    return "Textures/Remote/kelvo-operation-" + imageName + ".png";
}

// Reads in two stages: the row with this pack's id gives the index, text id and picture, and its
// type id then names the sheet with the steps. A failure at either stage is logged and leaves
// m_HasAllConfigs false; when just the sheet is missing, the picture and index are already set.
void OperationPack::ReadConfigs() {
    const auto& configurations = m_Services.configurations;
    const auto packs =
        configurations ? configurations->GetConfig<OperationPacksConfig>("OperationPacksConfig") : nullptr;
    // A missing config is read as an empty list, so it ends in the same log line as an unknown id.
    static const std::vector<Engine::Ref<OperationPacksConfigRow>> none;
    const auto& rows = packs ? packs->rows : none;
    const auto found = std::ranges::find_if(rows, [this](const auto& row) { return row && row->id() == packId(); });
    if (found == rows.end()) {
        Engine::Log::Error("OperationPack No row in operation packs config for id {}", packId());
        return;
    }
    const auto& row = *found;
    m_ConfigIndex = static_cast<int32_t>(found - rows.begin());
    m_LocalizationId = row->localizationId();
    m_ImageName = PictureKey(row->imageName());
    // The configurations need no null test here, since a row can't have been found without them.
    const auto sheet = configurations->GetConfig<OperationPackConfig>(row->typeId());
    if (!sheet) {
        Engine::Log::Error("OperationPack operation pack id {} is missing config scriptable object", packId());
        return;
    }
    for (const auto& step : sheet->rows) {
        if (!step) continue;
        m_ConfigOperations.push_back(Engine::New<ConfigOperation>(step, false, *m_Services.parsing));
        // The bonus step comes right after the step of its own row: two rows with a bonus on the
        // second give 1, 2 and the bonus of 2. The searches by index and the last-step lookups
        // rely on this order.
        if (ConfigOperation::HasBonus(*step))
            m_ConfigOperations.push_back(Engine::New<ConfigOperation>(step, true, *m_Services.parsing));
    }
    m_HasAllConfigs = true;
}

void OperationPack::LogTimes() const {
    const auto& raw = *m_OperationPackDataRaw;
    if (!isTimeLimited())
        Engine::Log::Info("OperationPack {} IS NOT TIME LIMITED starts {} ends {}", packId(), raw.startTimeStamp,
                          raw.endTimeStamp);
    else
        Engine::Log::Info("OperationPack {} starts {} ends {} currentTime {}", packId(), raw.startTimeStamp,
                          raw.endTimeStamp, static_cast<int64_t>(now()));
}

// Without a clock the time is 0, so a limited pack with a start of 0 or later counts as not yet
// running.
double OperationPack::now() const { return m_Services.serverTime ? m_Services.serverTime->currentTimeStamp() : 0.0; }

const std::string& OperationPack::packId() const { return m_OperationPackDataRaw->packId; }
bool OperationPack::isTimeLimited() const { return m_OperationPackDataRaw->endTimeStamp > 0; }
int64_t OperationPack::endTimeStamp() const { return m_OperationPackDataRaw->endTimeStamp; }

bool OperationPack::isOperationActive() const {
    // A pack without an end is active whatever its start says. For the others both bounds are
    // exclusive: with a start of 100 and an end of 200, 100.5 is inside, while 100 and 200 are
    // not.
    if (m_OperationPackDataRaw->endTimeStamp < 1) return true;
    const double time = now();
    return static_cast<double>(m_OperationPackDataRaw->startTimeStamp) < time &&
           time < static_cast<double>(m_OperationPackDataRaw->endTimeStamp);
}

int64_t OperationPack::remainingSeconds() const {
    // Rounding up keeps a running pack from showing 0: an end of 200 at 198.2 gives 2. After the
    // end the result is zero or negative, as at 201.5, which gives -1.
    return static_cast<int64_t>(std::ceil(static_cast<double>(m_OperationPackDataRaw->endTimeStamp) - now()));
}

int32_t OperationPack::operationsCount() const {
    // Takes the last step's number, not the list's size, because a row with a bonus adds two
    // entries. This needs the sheet's rows to be in rising order.
    return m_ConfigOperations.empty() ? 0 : m_ConfigOperations.back()->number();
}

int32_t OperationPack::currentConfigIndex() const {
    if (!m_ActiveOperation) return -1;
    for (size_t i = 0; i < m_ConfigOperations.size(); ++i) {
        const auto& step = m_ConfigOperations[i];
        // The number alone can't tell a step from its bonus, so the phase is compared too. With
        // the entries 1, 2 and the bonus of 2, operation 2 is at index 1, and at index 2 once its
        // rewards are claimed.
        if (step->isBonusReward() == m_ActiveOperation->isBonus() && step->number() == m_ActiveOperation->operationId())
            return static_cast<int32_t>(i);
    }
    return -1;
}

Engine::Ref<GameReward> OperationPack::topReward() const {
    return m_ConfigOperations.empty() ? nullptr : m_ConfigOperations.back()->topReward();
}

bool OperationPack::isCompleted() const {
    if (!m_ActiveOperation) return true;
    // Claimed here includes the bonus, so a last operation with its bonus still open keeps the
    // pack uncompleted.
    return m_ActiveOperation->isClaimed() && m_ActiveOperation->operationId() >= operationsCount();
}

int32_t OperationPack::numberOfNotifications() const {
    if (!isOperationActive() || !m_ActiveOperation) return 0;
    const auto& objectives = m_ActiveOperation->objectives();
    auto count = static_cast<int32_t>(
        std::ranges::count_if(objectives, [](const auto& objective) { return objective->hasNotification(); }));
    // The operation's own waiting claim, for its rewards or its bonus, adds one to those of its
    // objectives.
    return count + (m_ActiveOperation->hasNotification() ? 1 : 0);
}

std::vector<std::string> OperationPack::guiAssets() const {
    if (m_ImageName.empty()) return {};
    return {m_ImageName};
}

Engine::Ref<ConfigOperation> OperationPack::GetConfigOperation(int32_t index) const {
    // The -1 that currentConfigIndex gives when nothing matches ends here as null, as does an
    // index past the last step.
    if (index < 0 || index >= static_cast<int32_t>(m_ConfigOperations.size())) return nullptr;
    return m_ConfigOperations[static_cast<size_t>(index)];
}

void OperationPack::SetNewActiveOperation(Engine::Ref<OperationDataRaw> raw) {
    // The old operation has to be released, not just dropped, because its objectives refer back to
    // it and would keep it alive. Whoever still holds it sees an empty objective list afterwards.
    if (m_ActiveOperation) m_ActiveOperation->Release();
    // The record is copied into the raw pack first, since the next line moves it away. It must not
    // be null, as the operation's constructor reads from it.
    m_OperationPackDataRaw->activeOperation = raw;
    m_ActiveOperation = MakeOperation(std::move(raw));
}

bool OperationPack::ContainCardReward(const std::string& cardId) const {
    if (isCompleted()) return false;
    if (m_ActiveOperation && m_ActiveOperation->ContainCardReward(cardId)) return true;
    // With no step matching the active operation, the whole road is searched.
    const auto from = static_cast<size_t>(std::max(0, currentConfigIndex()));
    for (size_t i = from; i < m_ConfigOperations.size(); ++i) {
        const auto card = m_ConfigOperations[i]->topReward().As<GameRewardCard>();
        if (card && card->param() == cardId) return true;
    }
    return false;
}

bool OperationPack::ContainsReward(const GameReward& reward) const {
    if (isCompleted()) return false;
    if (m_ActiveOperation && m_ActiveOperation->ContainsReward(reward)) return true;
    return std::ranges::any_of(m_ConfigOperations, [&](const auto& step) {
        return step->topReward() && step->topReward()->IsSameType(reward);
    });
}

void OperationPack::Dispose() {
    // The operation and its objectives stay in place, so a screen can go on showing them.
    if (m_ActiveOperation) m_ActiveOperation->Dispose();
}

void OperationPack::Release() {
    if (m_ActiveOperation) m_ActiveOperation->Release();
}

}  // namespace Kelvo
