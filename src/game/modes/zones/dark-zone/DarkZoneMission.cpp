/*
 * Turns one dealt mission record into something playable: its rewards, enemy mix, required power
 * and enemy strength are worked out once, while map, target and pace are forwarded to a campaign
 * mission. Setup stores the indexes and stage values, and Initialize must follow it, since the
 * lookups go through those indexes. Finished state and lock are not copied but read from the
 * player's record at the time of the call. The record is held weakly, so lookups fall back to
 * neutral values when it is gone.
 */
#include "game/modes/zones/dark-zone/DarkZoneMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/missions/DarkZoneModifiers.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneMission);

// Copies what it needs from the stage and keeps no reference to it; later calls find the stage
// again through m_StageIndex.
void DarkZoneMission::Setup(Engine::Ref<DarkZoneMissionServices> services, const DarkZoneStageBase& stage,
                            int32_t indexMission) {
    m_Services = std::move(services);
    m_GuiStageNumber = stage.guiStageNumber();
    m_StageIndex = stage.stageIndex();
    m_MissionIndex = indexMission;
    m_IsAbyssal = dynamic_cast<const AbyssalZoneStage*>(&stage) != nullptr;
    m_LeaderWeaponType = stage.leaderWeaponType();
}

void DarkZoneMission::Initialize() {
    const DarkZoneMissionRaw* mission = raw();
    const auto& parsing = m_Services ? m_Services->rewardParsing : nullptr;
    m_Rewards.clear();
    if (mission && parsing)
        m_Rewards = parsing->ConvertToGameRewards(&mission->rewards, GameRewardParsing::SortFirstPlayerXp, false);
    // The loop below appends, so without this clear a second Initialize would list the elements
    // twice.
    m_EnemyProbabilities.clear();
    if (mission)
        for (const auto& [name, weight] : mission->elements)
            m_EnemyProbabilities.emplace_back(weight, ConfigParsing::GetDamageType(name, true));
    // The record may now name another campaign mission, so the cached one is dropped. This has to
    // precede ReadCoefficients, whose fallback asks for the campaign mission.
    m_MissionCached = nullptr;
    // The stage must already be in the player's record here. If it is not, power and coefficients
    // keep their earlier values, which on a new mission are 0 and 1.
    if (const auto current = stage()) {
        ReadPower(*current);
        ReadCoefficients(*current);
    }
}

// Combines the stage's team power with two multipliers: the tier one, looked up by stage index,
// and the one DarkZoneRules picks from the configured list for this mission's index.
void DarkZoneMission::ReadPower(const DarkZoneStageBase& stage) {
    const auto data = m_Services ? m_Services->data.Lock() : nullptr;
    if (!data) return;
    const float tier = data->GetMultiplier(data->tierPowerForPowerCalculation(), m_StageIndex);
    m_RequiredPower = DarkZoneRules::RequiredPower(DarkZoneRules::FloatList(data->missionMultiplierConfig()),
                                                   m_MissionIndex, tier, m_StageIndex, stage.teamPower());
}

// Looks up the enemy health and damage modifiers for the power of one hero and the stage's weapon
// type. Without the record or the modifier table, the coefficients stay as they were.
void DarkZoneMission::ReadCoefficients(const DarkZoneStageBase& stage) {
    const auto data = m_Services ? m_Services->data.Lock() : nullptr;
    const auto modifiers = m_Services && m_Services->configurations
                               ? m_Services->configurations->GetConfig<DarkZoneModifiers>("DarkZoneModifiers")
                               : nullptr;
    if (!data || !modifiers) return;
    const float share = data->ConstantFloat(DarkZoneConstants::Ids::WeaponPowerShare, 1.0f);
    // Only the first stage weakens its enemies; from index 1 on the debuff is 0.
    const float debuff = m_StageIndex == 0 ? data->ConstantFloat(DarkZoneConstants::Ids::ZombieDebuff, 0.0f) : 0.0f;
    // Team power covers a leader and two wingmen, hence the third. A team power of 3000 with a
    // share of 0.5 gives 500.
    const float power = static_cast<float>(stage.teamPower()) / 3.0f * share;
    const auto hp = DarkZoneRules::GetModifier(power, *modifiers, m_LeaderWeaponType, true);
    const auto damage = DarkZoneRules::GetModifier(power, *modifiers, m_LeaderWeaponType, false);
    // One missing modifier is enough to replace both, so health and damage never come from
    // different sources. The debuff is not applied on this path.
    if (!hp || !damage) {
        Engine::Log::Error("For dark zone mission was not set modifier. Weapon type: {}",
                           Engine::TypeOf<WeaponType>().EnumName(static_cast<int64_t>(m_LeaderWeaponType)));
        const auto campaign = campaignMission();
        const float fallback = campaign ? campaign->enemyDamageCoefficient() : 1.0f;
        m_EnemyHpCoefficient = m_EnemyDamageCoefficient = fallback;
        return;
    }
    // With a debuff of 0.2 and a modifier of 1.5, the coefficient becomes 0.8 * 1.5 = 1.2.
    m_EnemyHpCoefficient = (1 - debuff) * *hp;
    m_EnemyDamageCoefficient = (1 - debuff) * *damage;
}

// The pointer is borrowed from the player's record. Fetch it for each use and do not store it,
// because a load may replace what it points to.
DarkZoneMissionRaw* DarkZoneMission::raw() const {
    const auto data = m_Services ? m_Services->data.Lock() : nullptr;
    return data ? data->GetMissionServerData(m_StageIndex, m_MissionIndex) : nullptr;
}

Engine::Ref<DarkZoneStageBase> DarkZoneMission::stage() const {
    const auto data = m_Services ? m_Services->data.Lock() : nullptr;
    return data ? data->GetStage(m_StageIndex) : nullptr;
}

Engine::Ref<CampaignMission> DarkZoneMission::campaignMission() const {
    // Only a found mission is cached, so a failed lookup is tried again on the next call.
    if (m_MissionCached) return m_MissionCached;
    const auto campaign = m_Services ? m_Services->campaignManager.Lock() : nullptr;
    if (campaign) m_MissionCached = campaign->GetMission(campaignMissionId());
    return m_MissionCached;
}

int32_t DarkZoneMission::campaignMissionId() const {
    const DarkZoneMissionRaw* mission = raw();
    return mission ? mission->missionId : 0;
}

bool DarkZoneMission::isFinished() const {
    const DarkZoneMissionRaw* mission = raw();
    return mission && mission->isCompleted();
}

// The mark is written to the shared record, not to this object, so isFinished and the locks of
// later missions read it from there. Nothing happens when the record is missing.
void DarkZoneMission::SetCompleted() {
    if (DarkZoneMissionRaw* mission = raw()) mission->endTime = 1;
}

// Missions open in one chain across stages. Mission index 2 waits for index 1 of its own stage,
// while index 0 of stage index 3 waits for the last mission of stage index 2. The very first
// mission is open as soon as there is a record; a missing record, stage or predecessor counts as
// locked.
bool DarkZoneMission::isLocked() const {
    const auto data = m_Services ? m_Services->data.Lock() : nullptr;
    if (!data) return true;
    if (m_MissionIndex == 0) {
        if (m_StageIndex == 0) return false;
        const auto previous = data->GetStage(m_StageIndex - 1);
        const auto last = previous ? previous->GetLastMission() : nullptr;
        return !last || !last->isFinished();
    }
    const auto current = data->GetStage(m_StageIndex);
    const auto before = current ? current->GetMission(m_MissionIndex - 1) : nullptr;
    return !before || !before->isFinished();
}

// Any slot may be empty; the stamina and id loops skip it.
void DarkZoneMission::AssignHeroes(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> wingMan1Hero,
                                   Engine::Ref<Hero> wingMan2Hero) {
    m_Leader = std::move(leaderHero);
    m_WingMan1 = std::move(wingMan1Hero);
    m_WingMan2 = std::move(wingMan2Hero);
}

void DarkZoneMission::SpendDarkZoneStamina() {
    for (const auto& hero : {m_Leader, m_WingMan1, m_WingMan2})
        if (hero) hero->SpendDarkZoneStamina();
}

std::vector<std::string> DarkZoneMission::heroIds() const {
    std::vector<std::string> ids;
    for (const auto& hero : {m_Leader, m_WingMan1, m_WingMan2})
        if (hero) ids.push_back(hero->heroId());
    return ids;
}

bool DarkZoneMission::ContainCardReward(const std::string& cardId) const {
    return std::any_of(m_Rewards.begin(), m_Rewards.end(), [&](const auto& reward) {
        // The type is tested first, so another kind of reward with the same param does not match.
        return reward.template As<GameRewardCard>() && reward->param() == cardId;
    });
}

bool DarkZoneMission::ContainsReward(const GameReward& specificReward) const {
    return std::any_of(m_Rewards.begin(), m_Rewards.end(),
                       [&](const auto& reward) { return reward && specificReward.IsSameType(*reward); });
}

// Without localization the raw id stands in, for example "ID_StageX 3".
std::string DarkZoneMission::Translate(const std::string& id, int32_t number) const {
    const std::string text = Tarnwick::Core::NumberFormatting::Format(number);
    const auto& localization = m_Services ? m_Services->localization : nullptr;
    return localization ? localization->LocalizeFormat(id, {text}) : id + " " + text;
}

std::string DarkZoneMission::stageName() const { return Translate("ID_StageX", m_GuiStageNumber); }

std::string DarkZoneMission::shortMissionName() const { return Translate("ID_MissionX", missionNumber()); }

// A regular stage shows its index plus one, an abyssal stage its display number. Stage index 4
// with mission index 1 gives "DZ S:5 M:2".
std::string DarkZoneMission::missionDebugName() const {
    if (!m_IsAbyssal) return "DZ S:" + std::to_string(stageNumber()) + " M:" + std::to_string(missionNumber());
    return "AZ S:" + std::to_string(m_GuiStageNumber) + " M:" + std::to_string(missionNumber());
}

std::vector<std::string> DarkZoneMission::CollectAssets() const {
    const auto campaign = campaignMission();
    if (!campaign) return {};
    // Passes this mission rather than the campaign one, so the manager works from the dark zone's
    // own enemy mix. The campaign's plain list serves only when there is no manager.
    if (const auto missions = m_Services ? m_Services->missionManager.Lock() : nullptr)
        return missions->SubstitutedMissionKeys(*this);
    return campaign->CollectAssets();
}

std::string DarkZoneMission::levelName() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->levelName() : std::string();
}

std::string DarkZoneMission::scenarioName() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->scenarioName() : std::string();
}

int32_t DarkZoneMission::levelMissionNumber() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->levelMissionNumber() : 0;
}

MissionTargetType DarkZoneMission::missionTargetType() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->missionTargetType() : MissionTargetType{};
}

std::string DarkZoneMission::missionDescription() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->missionDescription() : std::string();
}

// Without a campaign mission, 1 leaves the speed unchanged, just as the bonus below falls back to
// 0 and the time limit to none.
float DarkZoneMission::enemyMovementSpeedCoefficient() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->enemyMovementSpeedCoefficient() : 1.0f;
}

float DarkZoneMission::enemyMovementBonusFromPlayer() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->enemyMovementBonusFromPlayer() : 0.0f;
}

std::optional<float> DarkZoneMission::timeLimit() const {
    const auto campaign = campaignMission();
    return campaign ? campaign->timeLimit() : std::nullopt;
}

bool DarkZoneMission::isBoss() const {
    const auto campaign = campaignMission();
    return campaign && campaign->isBoss();
}

}  // namespace Kelvo
