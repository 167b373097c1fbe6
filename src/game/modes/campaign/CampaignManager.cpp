#include "game/modes/campaign/CampaignManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/DistrictCratesConfig.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignManager);

namespace {
constexpr const char* kNotCreated = "CampaignManager: Please wait for campaigns are created, returning null";

std::string DistrictKeyOf(int32_t world, int32_t district) {
    return std::to_string(world) + "-" + std::to_string(district);
}
}  // namespace

void CampaignManager::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager) {
    m_Container = std::move(container.value);
    m_Configurations = std::move(configurations.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_PlayerManager = std::move(playerManager.value);
    m_VipManager = std::move(vipManager.value);
}

Engine::Task<> CampaignManager::InitAsync() {
    m_Data = Engine::New<MissionManagerData>(true);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &CampaignManager::OnDataLoaded));
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    co_await GameManager::InitAsync();
}

void CampaignManager::Dispose() {
    GameManager::Dispose();
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

void CampaignManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->missions);
}

void CampaignManager::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& /*action*/) {
    Engine::Log::Info("CampaignManager Data loaded");
    CreateCampaigns();
}

void CampaignManager::CreateCampaigns() {
    if (m_Configurations) {
        m_MissionsConfig = m_Configurations->GetConfig<MissionsConfig>("MissionsConfig");
        m_MissionChallengeConfig = m_Configurations->GetConfig<MissionChallengeConfig>("MissionChallengeConfig");
        m_MissionsStringConfig = m_Configurations->GetConfig<MissionsStringConfig>("MissionsStringConfig");
        m_DistrictCratesConfig = m_Configurations->GetConfig<DistrictCratesConfig>("DistrictCratesConfig");
    }
    m_WorldLooks = WorldLooks::Load(kWorldDefinitionsName);
    if (!m_WorldLooks) m_WorldLooks = Engine::New<WorldLooks>();
    m_Campaigns.clear();
    m_Missions.clear();
    if (m_MissionsConfig) {
        for (const Engine::Ref<MissionsConfigRow>& row : m_MissionsConfig->rows) {
            if (!row) continue;
            auto mission = m_Container ? m_Container->Create<CampaignMission>() : Engine::New<CampaignMission>();
            mission->SetCampaignManager(Engine::Ref<CampaignManager>(this));
            mission->Setup(row, wingMenOverrides, m_WorldLooks);
            mission->Initialize();
            m_Missions.push_back(mission);
            if (ConfigParsing::GetModeAllowed(row->modesAllowed(), true) != MissionModeAllowed::DarkZone)
                m_Campaigns.push_back(mission);
        }
    }
    CreateDistrictCrateRewards();
    m_WaitForMissionCreation.TryComplete(true);
    CampaignsCreated.Raise();
}

void CampaignManager::CreateDistrictCrateRewards() {
    m_NormalDistrictCrateReward.clear();
    m_HardDistrictCrateReward.clear();
    if (!m_DistrictCratesConfig || !m_RewardParsing) return;
    const auto firstOf = [this](const std::string& text) -> Engine::Ref<GameReward> {
        try {
            auto records = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(text);
            if (records.empty() || !records.front()) return nullptr;
            return m_RewardParsing->ConvertToGameReward(records.front());
        } catch (const std::exception& error) {
            Engine::Log::Error("CampaignManager: a district crate reward is not a reward list: {} ({})", text,
                               error.what());
            return nullptr;
        }
    };
    for (const auto& row : m_DistrictCratesConfig->rows) {
        if (!row) continue;
        const std::string key = DistrictKeyOf(row->World(), row->District());
        m_NormalDistrictCrateReward[key] = firstOf(row->RewardNormal());
        m_HardDistrictCrateReward[key] = firstOf(row->RewardHard());
    }
}

Engine::Ref<GameReward> CampaignManager::GetDistrictCrateReward(int32_t world, int32_t district,
                                                                Difficulty difficulty) const {
    const auto& rewards = difficulty == Difficulty::Hard ? m_HardDistrictCrateReward : m_NormalDistrictCrateReward;
    const auto found = rewards.find(DistrictKeyOf(world, district));
    return found == rewards.end() ? nullptr : found->second;
}

void CampaignManager::SetDifficulty(Difficulty value) {
    m_Difficulty = value;
    DifficultyChanged.Raise(value);
}

bool CampaignManager::CheckCreated() const {
    if (!m_Campaigns.empty()) return true;
    Engine::Log::Error(kNotCreated);
    return false;
}

Engine::Ref<CampaignMission> CampaignManager::GetCampaign(int32_t missionId) const {
    if (!CheckCreated()) return nullptr;
    for (const auto& mission : m_Campaigns)
        if (mission->missionId() == missionId) return mission;
    return nullptr;
}

Engine::Ref<CampaignMission> CampaignManager::CampaignAround(int32_t missionId, int step) const {
    if (!CheckCreated()) return nullptr;
    const auto found = std::ranges::find_if(m_Campaigns, [missionId](const Engine::Ref<CampaignMission>& mission) {
        return mission->missionId() == missionId;
    });
    if (found == m_Campaigns.end()) return nullptr;
    const auto index = (found - m_Campaigns.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_Campaigns.size())) return nullptr;
    return m_Campaigns[static_cast<size_t>(index)];
}

Engine::Ref<CampaignMission> CampaignManager::GetNextCampaign(int32_t missionId) const {
    return CampaignAround(missionId, 1);
}

Engine::Ref<CampaignMission> CampaignManager::GetPreviousCampaign(int32_t missionId) const {
    return CampaignAround(missionId, -1);
}

Engine::Ref<CampaignMission> CampaignManager::GetMission(int32_t missionId) const {
    for (const auto& mission : m_Missions)
        if (mission->missionId() == missionId) return mission;
    return nullptr;
}

std::string CampaignManager::StringSetting(int index) const {
    if (!m_MissionsStringConfig) return {};
    const auto row = m_MissionsStringConfig->GetRow(static_cast<MissionsStringConfigIds>(index));
    return row ? row->Value() : std::string();
}

int32_t CampaignManager::IntSetting(int index) const {
    const std::string text = StringSetting(index);
    if (text.empty()) return 0;
    try {
        return Tarnwick::Core::SerializationCulture().ParseInt32(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("CampaignManager: the setting {} is not a whole number: {}", index, error.what());
        return 0;
    }
}

int32_t CampaignManager::maxHardCampaignResets() const {
    return m_VipManager && m_VipManager->data() ? m_VipManager->data()->hardCampaignReset() : 0;
}

std::string CampaignManager::campaignPositionsDefinitionName() const {
    return StringSetting(static_cast<int>(MissionsStringConfigIds::MissionPositionsDefinitionName));
}

float CampaignManager::multiplierRecommendedPower() const {
    const std::string text =
        StringSetting(static_cast<int>(MissionsStringConfigIds::MissionRequirementPowerMultiplier));
    try {
        return text.empty() ? 0.0f : Tarnwick::Core::SerializationCulture().ParseFloat(text);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

bool CampaignManager::powerLockEnabled() const {
    return StringSetting(static_cast<int>(MissionsStringConfigIds::PowerRequirementLockEnabled)) == "TRUE";
}

int32_t CampaignManager::normalDifficultyQuickWinCost() const {
    return IntSetting(static_cast<int>(MissionsStringConfigIds::NormalDifficultyQuickWinPrice));
}

int32_t CampaignManager::hardDifficultyQuickWinCost() const {
    return IntSetting(static_cast<int>(MissionsStringConfigIds::HardDifficultyQuickWinPrice));
}

int32_t CampaignManager::doubleGoldHardMissionAdsLimit() const {
    return IntSetting(static_cast<int>(MissionsStringConfigIds::DoubleGoldAdsPerDay));
}

bool CampaignManager::bucksAdsEnabled() const {
    return StringSetting(static_cast<int>(MissionsStringConfigIds::BucksAdEnabled)) == "TRUE";
}

}  // namespace Kelvo
