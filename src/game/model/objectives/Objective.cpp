/*
 * Implements the shared life of a counted goal: Init binds a record, an owner and the rewards, and
 * the count, targets and claim are from then on read from that record. Progress that a kind
 * reports goes through Increment, which trims it and hands it to the objective manager, while
 * ClaimLocally, IncrementLocally and ResetCurrentProgress write to the record directly. Construct
 * has to run before Init, because Init parses the rewards with the injected parser. Before Init
 * the count and targets read as zero or empty, and nothing is complete.
 */
#include "game/model/objectives/Objective.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/records/progression/IObjectiveData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(Objective);

namespace {

/// A whole decimal number, or 0 when the text is none.
int32_t IntOrZero(const std::string& text) {
    // Y may be a name instead of a number, so text that is no integer is an ordinary case here; a
    // conversion that throws also ends as 0 and cannot break Init.
    if (!Tarnwick::Core::NumberTools::IsInt(text)) return 0;
    try {
        return Tarnwick::Core::NumberTools::ConvertToInt(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void Objective::Construct(Engine::Ref<GameRewardParsing> gameRewardParsing,
                          Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                          Engine::Ref<IObjectiveManager> objectivesManager,
                          Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GameRewardParsing = std::move(gameRewardParsing);
    m_EventAggregator = std::move(eventAggregator);
    m_ObjectivesManager = std::move(objectivesManager);
    // May stay null, since the localization is optional; AzureName and text then show the raw key.
    m_Localization = std::move(localization.value);
}

std::string Objective::Azure(const std::string& value) {
    return "<color=" + KelvoColors::azureString() + ">" + value + "</color>";
}

std::string Objective::AzureName(const std::string& localizationId) const {
    if (localizationId.empty()) return {};
    return Azure(m_Localization ? m_Localization->Localize(localizationId) : localizationId);
}

int32_t Objective::TargetTeamSize() const {
    // A Y that is no number arrives here as 0 and is logged like any other size out of range.
    const int32_t size = m_TargetYInt();
    if (size < 1 || size > 3) Engine::Log::Error("Incorrect hero team target count: {}.", size);
    return size;
}

std::string Objective::m_ParamX() const { return Azure(Tarnwick::Core::NumberFormatting::Format(targetX())); }

std::string Objective::m_ParamY() const { return Azure(Tarnwick::Core::NumberFormatting::Format(m_TargetYInt())); }

void Objective::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                     Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    m_ObjectiveDataRaw = std::move(record);
    m_Owner = std::move(owner);
    m_Index = objectiveIndex;
    m_GameModeData = std::move(modeData);
    // Parsed once, so m_TargetYInt keeps this value even if the record's text changes later, while
    // targetY reads the record on each call.
    m_TargetYIntValue = IntOrZero(m_ObjectiveDataRaw->targetY());
    if (m_GameRewardParsing)
        m_Rewards = m_GameRewardParsing->ConvertToGameRewards(&m_ObjectiveDataRaw->rewards(),
                                                              &GameRewardParsing::SortFirstPlayerXp, false);
}

void Objective::Dispose() { m_Disposables.Dispose(); }

void Objective::Claim() { m_ObjectivesManager->ObjectiveClaim(Engine::Ref<Objective>(this)); }

void Objective::ClaimLocally() { m_ObjectiveDataRaw->SetClaimed(true); }

// Adds the value as given, without the cap of Increment: a count of 4 with a target of 5 becomes 7
// for a value of 3. Needs a bound record.
void Objective::IncrementLocally(int32_t value) { m_ObjectiveDataRaw->SetCurrent(current() + value); }

void Objective::Increment(int32_t value) {
    // With a target of 5 and a count of 3, a value of 4 is cut to 2. Zero and negative values stop
    // at the next line, and so does an unbound objective, whose target and count are both 0.
    const int32_t amount = std::min(value, targetX() - current());
    if (amount < 1 || isCompleted()) return;
    Engine::Log::Info("Incrementing Objective {} in operation {} by {} (from {})",
                      Engine::Types::Of(typeid(*this)).name, m_Owner ? m_Owner->id() : std::string(), amount, value);
    m_ObjectivesManager->ObjectiveIncrement(Engine::Ref<Objective>(this), amount);
}

void Objective::Complete() {
    if (!isCompleted()) Increment(targetX() - current());
}

void Objective::ResetCurrentProgress() {
    if (m_IsActive() && !isCompleted()) m_ObjectiveDataRaw->SetCurrent(0);
}

bool Objective::ContainCardReward(const std::string& cardId) const {
    if (isClaimed()) return false;
    return std::ranges::any_of(m_Rewards, [&cardId](const Engine::Ref<GameReward>& reward) {
        return reward.As<GameRewardCard>() && reward->param() == cardId;
    });
}

bool Objective::ContainsReward(const GameReward& reward) const {
    if (isClaimed()) return false;
    return std::ranges::any_of(m_Rewards,
                               [&reward](const Engine::Ref<GameReward>& own) { return own->IsSameType(reward); });
}

bool Objective::isClaimed() const { return m_IsActive() && m_ObjectiveDataRaw->claimed(); }

int32_t Objective::current() const { return m_IsActive() ? m_ObjectiveDataRaw->current() : 0; }

int32_t Objective::targetX() const { return m_IsActive() ? m_ObjectiveDataRaw->targetX() : 0; }

const std::string& Objective::targetY() const {
    // The method returns a reference, so the empty text must outlive the call.
    static const std::string none;
    return m_IsActive() ? m_ObjectiveDataRaw->targetY() : none;
}

Objective::State Objective::state() const {
    // The claim is tested first, so a claimed record stays Completed even when its count is below
    // the target. State::Completed means claimed, whereas isCompleted means that the count has
    // reached the target.
    if (isClaimed()) return State::Completed;
    return isCompleted() ? State::Claimable : State::InProgress;
}

float Objective::progress() const {
    const int32_t target = guiTarget();
    // A target of nothing is reached by any count.
    if (target <= 0) return 1.0f;
    // Uses the displayed numbers, which a kind may override, not those that isCompleted compares.
    // A count of 3 out of 4 gives 0.75, and 7 out of 5 is held at 1.
    return std::clamp(static_cast<float>(guiCurrent()) / static_cast<float>(target), 0.0f, 1.0f);
}

int32_t Objective::sortingNumber() const {
    // In ascending order, a claimable objective (-1) precedes running ones with counts of 0 and 3,
    // and a claimed one comes last.
    switch (state()) {
        case State::Claimable:
            return -1;
        case State::Completed:
            return std::numeric_limits<int32_t>::max();
        case State::InProgress:
            break;
    }
    return current();
}

std::string Objective::text() const {
    const std::string x = m_ParamX();
    const std::string y = m_ParamY();
    if (!m_Localization) return m_LocalizationId();
    return m_Localization->LocalizeFormat(m_LocalizationId(), {x, y});
}

}  // namespace Kelvo
