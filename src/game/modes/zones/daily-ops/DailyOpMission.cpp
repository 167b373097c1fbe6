/*
 * Presents one row of the daily-ops table as a playable mission. What is fixed, such as id, number
 * and rewards, comes from the row, while stars, wins and today's availability are asked of the
 * manager at each call. The manager owns its missions, so they point back to it weakly and fall
 * back to 0, false or none once it is gone. Setup() has to run before Initialize(), which takes
 * the element from the row.
 */
#include "game/modes/zones/daily-ops/DailyOpMission.h"

#include <algorithm>
#include <array>

#include "framework/core/formatting/NumberFormatting.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/cards/Card.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpMission);

void DailyOpMission::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void DailyOpMission::Setup(Engine::Ref<DailyOpsManager> manager, Engine::Ref<DailyOpsConfigRow> row) {
    m_DailyOpsManager = manager;
    // A null row is ignored and the default row from the member's initializer stays, so m_Row is
    // not null after Setup() and missionConfigRow() can dereference it.
    if (row) m_Row = std::move(row);
}

void DailyOpMission::Initialize() {
    ConfigBasedMission::Initialize();
    // The element is set from the row's damage type after the base has initialized. Wins, names
    // and the category check all depend on it.
    element(ConfigParsing::GetDamageType(m_Row->damageType(), true));
}

int32_t DailyOpMission::stars() const {
    const auto manager = m_DailyOpsManager.Lock();
    return manager ? manager->data()->GetStars(dailyOpId()) : 0;
}

// Wins are counted by element, not by operation, so all operations of one category draw on the
// same remainder.
int32_t DailyOpMission::winsRemaining() const {
    const auto manager = m_DailyOpsManager.Lock();
    return manager ? manager->data()->GetRemainingWins(element()) : 0;
}

Engine::Ref<DailyOpMission> DailyOpMission::previousDailyOp() const {
    const auto manager = m_DailyOpsManager.Lock();
    // Relies on ids being consecutive within a ladder: operation 12 looks up 11. An id that is not
    // in the list gives none.
    return manager ? manager->GetDailyOp(dailyOpId() - 1) : nullptr;
}

bool DailyOpMission::locked() const {
    // The first of a ladder returns early because the id below it may belong to another element's
    // ladder.
    if (dailyOpNumber() == 1) return false;
    const auto previous = previousDailyOp();
    // A previous operation that cannot be found does not lock this one.
    return previous && previous->stars() < 1;
}

bool DailyOpMission::isActiveToday() const {
    const auto manager = m_DailyOpsManager.Lock();
    return manager && manager->IsCategoryActiveToday(element());
}

std::string DailyOpMission::Translate(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

std::string DailyOpMission::dailyOpName() const {
    const std::string roman = Tarnwick::Core::NumberFormatting::FormatRoman(dailyOpNumber());
    const std::string id = ElementTypeGui::GetCategoryMission(element());
    // Without localization the raw id stands in for the text, so number 3 reads as the id followed
    // by "III".
    return m_Localization ? m_Localization->LocalizeFormat(id, {roman}) : id + " " + roman;
}

std::string DailyOpMission::dailyOpNameDifficulty() const {
    const std::string roman = Tarnwick::Core::NumberFormatting::FormatRoman(dailyOpNumber());
    const std::string id = ElementTypeGui::GetCategoryMissionWithDifficulty(element());
    const std::string difficulty = Translate(DailyOpsGui::difficultyDailyOp(dailyOpNumber()));
    return m_Localization ? m_Localization->LocalizeFormat(id, {roman, difficulty}) : id + " " + roman;
}

std::string DailyOpMission::dailyOpNumberDifficulty() const {
    return Tarnwick::Core::NumberFormatting::FormatRoman(dailyOpNumber()) + " (" +
           Translate(DailyOpsGui::difficultyDailyOp(dailyOpNumber())) + ")";
}

std::string DailyOpMission::missionDescription() const {
    const std::string& description = m_Row->description();
    // A description made only of spaces and tabs counts as empty and falls through to the
    // mission's metadata, where the text "null" means that there is none.
    if (description.find_first_not_of(" \t") != std::string::npos) return Translate(description);
    if (auto entry = metaData(); entry->descriptionId() != "null") return Translate(entry->descriptionId());
    return {};
}

std::string DailyOpMission::missionDebugName() const {
    const std::string name = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element()));
    return "E:" + name + " M:" + std::to_string(dailyOpNumber());
}

// Daily operations keep one set of challenge results, so the hard flag is ignored.
int32_t DailyOpMission::GetChallengeComplete(int32_t challengeIndex, bool /*isHard*/) const {
    const auto manager = m_DailyOpsManager.Lock();
    return manager ? manager->data()->GetChallengeCompletion(dailyOpId(), challengeIndex) : 0;
}

Engine::Ref<RewardSetsRow> DailyOpMission::normalRewardSetRow() const {
    return rewardSets() ? rewardSets()->GetRow(m_Row->rewardSet()) : nullptr;
}

Engine::Ref<GameReward> DailyOpMission::itemCardReward() const {
    for (const auto& reward : rewards()) {
        const auto card = reward.As<GameRewardCard>();
        // A reward may be no card, a card reward without its card, or a card of another kind; each
        // is passed over.
        if (card && card->card() && card->card().As<ItemCard>()) return reward;
    }
    return nullptr;
}

bool DailyOpMission::ContainCardReward(const std::string& cardId) const {
    // Compares the reward's parameter with the id, so the card itself need not be resolved.
    for (const auto& reward : rewards())
        if (const auto card = reward.As<GameRewardCard>(); card && card->param() == cardId) return true;
    return false;
}

bool DailyOpMission::ContainsReward(const GameReward& reward) const {
    const auto& own = rewards();
    return std::any_of(own.begin(), own.end(),
                       [&reward](const auto& each) { return each && reward.IsSameType(*each); });
}

}  // namespace Kelvo
