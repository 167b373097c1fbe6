/*
 * Keeps one daily task's progress and claim state in its server record. Construct supplies the
 * services, then Init binds the record and the predecessor and turns the record's rewards into
 * reward objects. Increment and Claim change the record first and then call DailyTasks, which
 * buffers the server command and raises the signals. A tutorial task is set up by
 * ConstructTutorial instead, with its record and rewards ready made.
 */
#include "game/model/dailytasks/DailyTask.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/dailytasks/kinds/DailyTaskMain.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(DailyTask);

void DailyTask::Construct(Engine::Ref<GameRewardParsing> parsing,
                          Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                          Engine::Ref<DailyTasks> dailyTasks,
                          Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Parsing = std::move(parsing);
    m_EventAggregator = std::move(eventAggregator);
    m_DailyTasks = std::move(dailyTasks);
    m_Localization = std::move(localization.value);
}

// Sets neither the reward parser nor the event aggregator, so a tutorial task must not use
// eventAggregator().
void DailyTask::ConstructTutorial(Engine::Ref<DailyTaskDataRaw> record, std::vector<Engine::Ref<GameReward>> rewards,
                                  Engine::Ref<DailyTasks> dailyTasks,
                                  Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
    m_DailyTasksDataRaw = std::move(record);
    m_Rewards = std::move(rewards);
    m_DailyTasks = std::move(dailyTasks);
    m_Localization = std::move(localization);
    m_IsTutorial = true;
}

bool DailyTask::hasGuiProgress() const { return target() > 0 || isCompleted(); }

void DailyTask::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    // Any earlier successor is dropped, so SetSuccessor has to be called after Init for the link
    // to last.
    m_Successor = {};
    m_Predecessor = std::move(predecessor);
    m_DailyTasksDataRaw = std::move(record);
    if (m_Parsing)
        m_Rewards = m_Parsing->ConvertToGameRewards(&m_DailyTasksDataRaw->rewards,
                                                    &GameRewardParsing::SortFirstPlayerXp, false);
}

void DailyTask::Dispose() { m_Disposables.Dispose(); }

void DailyTask::Increment(int32_t value) {
    Engine::Log::Info("DailyTasks Incrementing {} by {}", Engine::Types::Of(typeid(*this)).name, value);
    // The last step may overshoot: at 4 of 5, adding 3 stores 7 and sends the full 3. The next
    // call stops here.
    if (isCompleted()) return;
    m_DailyTasksDataRaw->current += value;
    m_DailyTasks->Increment(*this, value);
    // Only the call that reaches the target gets past this line, since a complete task has
    // returned above. The notification update and the analytics event are therefore not repeated
    // by later counts.
    if (!isCompleted()) return;
    m_DailyTasks->FireNotificationUpdate();
    const std::string task = AnalyticsEventFormating::GetStructureFormat(
        {{"id", Engine::Json(taskName())}, {"target", Engine::Json(target())}});
    m_DailyTasks->Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "daily_task_finished", AnalyticPairs{{"daily_task_id", task}}));
}

void DailyTask::Claim() {
    if (!isCompleted()) return;
    m_DailyTasksDataRaw->claimed = true;
    // The main task counts the claims of the others, so claiming the main task itself must not
    // advance it. Its increment is buffered before this task's claim command.
    if (const auto& data = m_DailyTasks->data(); data && data->mainTask() && !isMain()) data->mainTask()->Increment(1);
    if (!m_IsTutorial) m_DailyTasks->Claim(*this);
}

bool DailyTask::ContainsCardReward(const std::string& cardId) const {
    return std::ranges::any_of(m_Rewards, [&cardId](const Engine::Ref<GameReward>& reward) {
        return reward.Is<GameRewardCard>() && reward->param() == cardId;
    });
}

bool DailyTask::ContainsReward(const GameReward& reward) const {
    return std::ranges::any_of(m_Rewards,
                               [&reward](const Engine::Ref<GameReward>& own) { return own->IsSameType(reward); });
}

bool DailyTask::isClaimed() const { return m_DailyTasksDataRaw && m_DailyTasksDataRaw->claimed; }

// Needs a record, unlike the number getters below, which give 0 without one: a reference has to
// point at a stored string.
const std::string& DailyTask::taskType() const { return m_DailyTasksDataRaw->taskType; }

int32_t DailyTask::current() const { return m_DailyTasksDataRaw ? m_DailyTasksDataRaw->current : 0; }

int32_t DailyTask::target() const { return m_DailyTasksDataRaw ? m_DailyTasksDataRaw->targetX : 0; }

int32_t DailyTask::targetY() const { return m_DailyTasksDataRaw ? m_DailyTasksDataRaw->targetY : 0; }

int32_t DailyTask::guiOrder() const { return m_DailyTasksDataRaw ? m_DailyTasksDataRaw->order : 0; }

float DailyTask::progress() const {
    // Keeps the division below from meeting a zero target. Otherwise 3 of 4 gives 0.75, and an
    // overshoot such as 7 of 5 is held at 1.
    if (target() <= 0) return 1.0f;
    return std::clamp(static_cast<float>(current()) / static_cast<float>(target()), 0.0f, 1.0f);
}

// The object's class decides, not the record's task type.
bool DailyTask::isMain() const { return dynamic_cast<const DailyTaskMain*>(this) != nullptr; }

std::string DailyTask::Localize(const std::string& key) const {
    return m_Localization ? m_Localization->Localize(key) : key;
}

std::string DailyTask::TargetText(const std::string& oneKey, const std::string& manyKey) const {
    // Only a target of exactly 1 takes the singular key; 0 takes the plural one.
    const std::string& key = target() == 1 ? oneKey : manyKey;
    const std::string amount = Tarnwick::Core::NumberFormatting::Format(target());
    // Without localization the bare key is returned and the amount is left out.
    return m_Localization ? m_Localization->LocalizeFormat(key, {amount}) : key;
}

}  // namespace Kelvo
