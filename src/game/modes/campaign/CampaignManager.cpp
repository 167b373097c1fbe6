/*
 * Builds the online campaign's missions from the config tables and takes a run from launch to
 * reward. StartCurrentCampaign downloads the assets, spends the energy and sends the create
 * request; OnMissionEnded later records the result, sends it and publishes it for the end screen.
 * QuickPlayMission skips the playing: it rolls and grants the rewards on the device and buffers
 * them for the server. Both paths share the current mission, the last rewards and m_Difficulty,
 * which is read again at the end of a run and so must not change during it. Rewarded ads come back
 * through OnAdClosed, matched by placement.
 */
#include "game/modes/campaign/CampaignManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/DistrictCratesConfig.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/ModeLaunch.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionStartActions.h"

namespace Kelvo {

KELVO_REGISTER(CampaignManager);

namespace {
constexpr const char* kNotCreated = "CampaignManager: Please wait for campaigns are created, returning null";

/// The name of a reply's result code; a request that never got a reply has none.
template <class Result>
std::string ResultName(const Engine::Ref<Result>& result) {
    return result ? Tarnwick::Core::DatabaseResultName(result->id) : std::string("none");
}

// World 2 and district 3 give "2-3", the form a district also builds for its own districtKey. The
// crate maps are filled and searched through this one function, so their keys agree.
std::string DistrictKeyOf(int32_t world, int32_t district) {
    return std::to_string(world) + "-" + std::to_string(district);
}
}  // namespace

// Each dependency is optional and stays null when it is not bound, which is why the calls further
// down are guarded.
void CampaignManager::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager) {
    m_TutorialManager = std::move(tutorialManager.value);
    m_IntroductionManager = std::move(introductionManager.value);
    m_Container = std::move(container.value);
    m_Configurations = std::move(configurations.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_PlayerManager = std::move(playerManager.value);
    m_VipManager = std::move(vipManager.value);
    m_MissionManager = std::move(missionManager.value);
    m_EnergyManager = std::move(energyManager.value);
    m_ServerModule = std::move(serverModule.value);
    m_Wallet = std::move(wallet.value);
    m_AdvertisementManager = advertisementManager.value;
    m_HeroManager = std::move(heroManager.value);
}

Engine::Task<> CampaignManager::InitAsync() {
    // The record has to exist before the handlers are hooked up, because they and
    // ProcessPlayerData use it without a check.
    m_Data = Engine::New<MissionManagerData>(true);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &CampaignManager::OnDataLoaded));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &CampaignManager::OnMissionEnded));
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (const auto advertisements = ads()) advertisements->AdClosed.Add(this, &CampaignManager::OnAdClosed);
    co_await GameManager::InitAsync();
}

void CampaignManager::Dispose() {
    // AdClosed was hooked up directly and not through disposables(), so it has to be removed by
    // hand.
    if (const auto advertisements = ads()) advertisements->AdClosed.RemoveAll(this);
    GameManager::Dispose();
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

void CampaignManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without player data leaves the record as it was.
    if (reply && reply->playerData) m_Data->Load(reply->playerData->missions);
}

void CampaignManager::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& /*action*/) {
    Engine::Log::Info("CampaignManager Data loaded");
    CreateCampaigns();
}

// Runs at each data load and replaces the mission objects, so a mission held from before is no
// longer the one in the lists; GrantQuickWinAd looks its mission up again by id for this reason.
// The looks are loaded before the loop because Setup needs them, and the crate rewards after the
// tables they are read from.
void CampaignManager::CreateCampaigns() {
    if (m_Configurations) {
        m_MissionsConfig = m_Configurations->GetConfig<MissionsConfig>("MissionsConfig");
        m_MissionChallengeConfig = m_Configurations->GetConfig<MissionChallengeConfig>("MissionChallengeConfig");
        m_MissionsStringConfig = m_Configurations->GetConfig<MissionsStringConfig>("MissionsStringConfig");
        m_DistrictCratesConfig = m_Configurations->GetConfig<DistrictCratesConfig>("DistrictCratesConfig");
    }
    m_WorldLooks = WorldLooks::Load(kWorldDefinitionsName);
    // An empty set of looks stands in for missing definitions, so Setup still gets an object.
    if (!m_WorldLooks) m_WorldLooks = Engine::New<WorldLooks>();
    m_Campaigns.clear();
    m_Missions.clear();
    if (m_MissionsConfig) {
        for (const Engine::Ref<MissionsConfigRow>& row : m_MissionsConfig->rows) {
            if (!row) continue;
            const auto container = m_Container.Lock();
            auto mission = container ? container->Create<CampaignMission>() : Engine::New<CampaignMission>();
            mission->SetCampaignManager(Engine::Ref<CampaignManager>(this));
            mission->Setup(row, wingMenOverrides, m_WorldLooks);
            mission->Initialize();
            m_Missions.push_back(mission);
            // m_Missions takes each row of the table, m_Campaigns leaves out those of the dark
            // zone. GetMission searches the first list; GetCampaign, its neighbour lookups and
            // GetReachedMission search the second, so a dark zone mission can be found through
            // GetMission alone.
            if (ConfigParsing::GetModeAllowed(row->modesAllowed(), true) != MissionModeAllowed::DarkZone)
                m_Campaigns.push_back(mission);
        }
    }
    CreateDistrictCrateRewards();
    // Waiters and listeners are told last, so they find the missions and the crate rewards in
    // place. On later data loads the wait is already complete, hence TryComplete.
    m_WaitForMissionCreation.TryComplete(true);
    CampaignsCreated.Raise();
}

void CampaignManager::CreateDistrictCrateRewards() {
    m_NormalDistrictCrateReward.clear();
    m_HardDistrictCrateReward.clear();
    if (!m_DistrictCratesConfig || !m_RewardParsing) return;
    // Turns a crate's JSON list into its first reward; further entries are not used. A bad text is
    // caught here, one at a time, so it costs only its own crate and the other rows still load.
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

// Fills the squad from heroes that are unlocked, not on a raid and at least of the mission's
// required tier.
void CampaignManager::SetAutoHeroesForCampaign(const Engine::Ref<CampaignMission>& mission) const {
    if (!mission || !m_HeroManager) return;
    const int32_t tier = mission->requiredTier();
    const auto usable = [tier](const Hero& hero) {
        return !hero.isLockedHero() && hero.heroRaidStatus() != RaidStatus::OnRaid && hero.tier() >= tier;
    };
    const auto chosen = m_HeroManager->GetAutoFillHeroes(usable, mission->leaderType(), mission->wingMenType(),
                                                         mission->enemyProbabilities());
    // With fewer than three heroes chosen the remaining places become null: one hero gives
    // SetSquad(hero, null, null).
    const auto at = [&chosen](size_t index) { return index < chosen.size() ? chosen[index] : Engine::Ref<Hero>(); };
    mission->SetSquad(at(0), at(1), at(2));
}

// Null can mean two things: the district has no row in the crate table, or its reward could not be
// read.
Engine::Ref<GameReward> CampaignManager::GetDistrictCrateReward(int32_t world, int32_t district,
                                                                Difficulty difficulty) const {
    const auto& rewards = difficulty == Difficulty::Hard ? m_HardDistrictCrateReward : m_NormalDistrictCrateReward;
    const auto found = rewards.find(DistrictKeyOf(world, district));
    return found == rewards.end() ? nullptr : found->second;
}

void CampaignManager::SetDifficulty(Difficulty value) {
    // Stored before the event, so a listener that asks the manager sees the new value. The
    // difficulty decides the energy and ticket costs, the reward set and which stars a result goes
    // to.
    m_Difficulty = value;
    DifficultyChanged.Raise(value);
}

// An empty list is taken as not created yet and logged, so a lookup that comes too early does not
// pass for an unknown id.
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
    // Steps by position in the list, which follows the table's rows, and not by id. With the ids
    // 10, 20 and 30, one step on from 20 gives 30, and one on from 30 gives index 3, which is past
    // the end and so null. The index is signed, so that a step back from the first mission gives
    // -1 and is caught.
    const auto index = (found - m_Campaigns.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_Campaigns.size())) return nullptr;
    return m_Campaigns[static_cast<size_t>(index)];
}

Engine::Ref<CampaignMission> CampaignManager::GetReachedMission() const {
    // Searches from the end, so of several open and unfinished missions the last in the list wins.
    // With the first three finished, the fourth open and the fifth locked it gives the fourth. It
    // goes by Normal progress whatever difficulty is selected, and gives null when each mission is
    // either locked or finished.
    const auto reached = std::find_if(m_Campaigns.rbegin(), m_Campaigns.rend(), [](const auto& mission) {
        return mission && !mission->lockedNormal() && !mission->finishedNormal();
    });
    return reached == m_Campaigns.rend() ? nullptr : *reached;
}

Engine::Ref<CampaignMission> CampaignManager::GetNextCampaign(int32_t missionId) const {
    return CampaignAround(missionId, 1);
}

Engine::Ref<CampaignMission> CampaignManager::GetPreviousCampaign(int32_t missionId) const {
    return CampaignAround(missionId, -1);
}

// Unlike GetCampaign it also finds dark zone missions, and it logs nothing when the list is still
// empty.
Engine::Ref<CampaignMission> CampaignManager::GetMission(int32_t missionId) const {
    for (const auto& mission : m_Missions)
        if (mission->missionId() == missionId) return mission;
    return nullptr;
}

// A missing table or row reads as an empty text, which the typed getters turn into 0 or false. The
// table is asked at each call, so a reload takes effect at once.
std::string CampaignManager::StringSetting(int index) const {
    if (!m_MissionsStringConfig) return {};
    const auto row = m_MissionsStringConfig->GetRow(static_cast<MissionsStringConfigIds>(index));
    return row ? row->Value() : std::string();
}

// An empty text gives 0 silently, one that does not parse gives 0 with a log entry. For the daily
// ad limits a 0 turns the offer off, as 0 watched < 0 is false.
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
    // Without VIP data there are no resets.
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
    // Only the exact text "TRUE" switches this on; "true" or "1" leave it off. bucksAdsEnabled
    // compares the same way.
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

// The mission must not be null. It becomes the current one before the start, since
// StartCurrentCampaign takes it from there, and loses any buff of an earlier ad run. The result
// tells whether the launch went ahead, not whether the server created the game.
Engine::Task<bool> CampaignManager::LoadMission(Engine::Ref<CampaignMission> mission) {
    m_CurrentCampaign = mission;
    mission->adBuff(BuffType::None);
    co_return co_await StartCurrentCampaign(BuffType::None);
}

// Starts a run with a buff earned by an ad. A buff other than None is also what makes
// StartCurrentCampaign skip the energy and marks the create request as an ad run.
void CampaignManager::LoadAdMission(Engine::Ref<CampaignMission> mission, BuffType buffType) {
    m_CurrentCampaign = mission;
    mission->adBuff(buffType);
    StartCurrentCampaign(buffType).Forget();
}

void CampaignManager::ReplayCampaign() {
    if (!m_CurrentCampaign) return;
    // A replay does not keep the ad's buff, so it costs energy like an ordinary run.
    m_CurrentCampaign->adBuff(BuffType::None);
    StartCurrentCampaign(BuffType::None).Forget();
}

Engine::Task<bool> CampaignManager::StartCurrentCampaign(BuffType buffType) {
    // Kept in a local, because another launch may replace m_CurrentCampaign while the download is
    // awaited.
    const auto mission = m_CurrentCampaign;
    if (!mission) co_return false;
    // Comes before the event, the energy and the request, so a failed download costs the player
    // nothing.
    if (m_MissionManager && !co_await m_MissionManager->PreDownloadMissionAssets(mission.As<IMission>()))
        co_return false;
    auto loading = Engine::New<MissionLoadingStartedEvent>();
    loading->mission = mission.As<IMission>();
    eventAggregator().Publish(loading);
    if (buffType == BuffType::None && m_EnergyManager)
        m_EnergyManager->SpendEnergy(m_Difficulty == Difficulty::Hard ? mission->hardModeEnergyCost()
                                                                      : mission->energyCost());
    // Not awaited: the caller gets true while the create request is still open, and
    // StartWhenCreated passes the server's answer to ModeLaunch::Finish once it arrives.
    StartWhenCreated(mission, SendCreateGame(mission->missionId(), buffType)).Forget();
    co_return true;
}

Engine::Task<> CampaignManager::StartWhenCreated(Engine::Ref<CampaignMission> mission, Engine::Task<bool> created) {
    ModeLaunch::Finish(m_MissionManager.get(), eventAggregator(), mission.As<IMission>(), co_await created);
}

Engine::Task<bool> CampaignManager::SendCreateGame(int32_t missionId, BuffType buffType) {
    m_LastCampaignRewards.Begin();
    if (!m_ServerModule) co_return false;
    // The ad flag is derived from the buff by the same test that decides about the energy, so the
    // request and the device agree on whether the run was paid for.
    co_return co_await ModeLaunch::Send(
        m_ServerModule,
        Engine::New<CreateGameAction>(m_EnergyManager ? m_EnergyManager->data() : nullptr, std::to_string(missionId),
                                      m_Difficulty == Difficulty::Hard, buffType != BuffType::None),
        "Create Game");
}

void CampaignManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    const auto mission = ended->mission.As<CampaignMission>();
    // Missions of other modes, and campaign missions outside this campaign (offline ones), end elsewhere.
    if (!mission || !mission->isCampaignMission() || !GetMission(mission->missionId())) return;
    SendGameEndToServerAsync(mission, ended->playerWon, true).Forget();
}

// Records a result on the device, sends it to the server and then publishes it. The first-win flag
// and the ad offers are worked out before the new stars are stored, and the event goes out after
// the reply, so listeners find the claim flag already set. A failed request, or no server module
// at all, still ends with the event.
Engine::Task<> CampaignManager::SendGameEndToServerAsync(Engine::Ref<CampaignMission> mission, bool success,
                                                         bool showEndScreen) {
    const bool isHard = m_Difficulty == Difficulty::Hard;
    if (isHard) {
        // Tells whether the mission had no star in this difficulty before this run, so it has to
        // be read before SetChallenges. It is set after a loss too; m_LastCampaignWon holds the
        // outcome.
        m_LastCampaignFirstWin = mission->hardStars() == 0;
        // Hard can offer the gold ad and Normal the bucks ad, so each branch clears the other's
        // flag. With a limit of 3, two watched ads still leave the offer open and three close it.
        m_CanWatchAdGold = m_LastCampaignFirstWin && m_Data->doubleGoldWidthAd() < doubleGoldHardMissionAdsLimit();
        m_CanWatchAdBucks = false;
    } else {
        m_LastCampaignFirstWin = mission->normalStars() == 0;
        m_CanWatchAdGold = false;
        // The bucks ad waits until the tutorials are complete; without a tutorial manager they
        // count as complete.
        m_CanWatchAdBucks = m_LastCampaignFirstWin && bucksAdsEnabled() &&
                            (!m_TutorialManager || m_TutorialManager->allTutorialsComplete());
    }
    EndGameAction::Outcome outcome;
    if (success) {
        // One entry for each challenge in the mission's order, 1 when it was met and 0 when it was
        // missed or is null: met, missed, met gives {1, 0, 1}.
        std::vector<int32_t> stars;
        for (const auto& challenge : mission->missionChallenges())
            stars.push_back(challenge && challenge->isSuccess() ? 1 : 0);
        m_Data->SetChallenges(mission->missionId(), stars, m_Difficulty);
        // Only a won Hard run uses up one of the mission's limited wins; a quick win adds its
        // whole count in QuickPlayMission.
        if (isHard && mission->hasHardLimit()) m_Data->SetHardCampaignLimit(mission->missionId(), 1);
    }
    m_LastCampaignWon = success;
    outcome.wasGameWon = success;
    outcome.isHard = isHard;
    // Without a leader the text "null" is sent, not an empty id.
    outcome.heroId = mission->leader() ? mission->leader()->heroId() : "null";
    outcome.wingmenIds = MissionManager::GetWingMenInMission(*mission);
    for (const auto& challenge : mission->missionChallenges()) outcome.challenges.push_back(challenge);
    // The lessons of the missions are flags on the device until this request carries them.
    const auto tutorials = m_TutorialManager ? m_TutorialManager->data() : Engine::Ref<TutorialData>();
    // A player who has completed all tutorials sends none, unless the tutorial data forces an
    // update.
    if (tutorials && (!tutorials->completedAllTutorials() || tutorials->forceUpdateTutorialCompletion()))
        outcome.finishedTutorials = tutorials->listOfFinishedTutorialsForGameEnd();
    // The kinds introduced since the last end go along; the server merges them into the player's set.
    if (m_IntroductionManager) {
        outcome.introducedEnemies = m_IntroductionManager->recentIntroductions();
        Engine::Log::Info("#Server# Introduced enemies {}", CommandText::Texts(outcome.introducedEnemies));
    }
    bool midnightPassed = false;
    if (m_ServerModule) {
        // Kept in a local, since the typed reply is read from the action after the request has
        // finished.
        auto action = Engine::New<EndGameAction>(m_PlayerManager, m_RewardParsing, m_LastCampaignRewards.list(),
                                                 outcome, *mission);
        const auto request = co_await m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        if (action->serverResult()) {
            Engine::Log::Info("End Game finished with result {}", ResultName(action->serverResult()));
            // Taken only from a successful request; otherwise it stays false and the rewards are
            // not marked as already held by the player data.
            if (request->isSuccess()) midnightPassed = action->serverResult()->midnightPassed;
        }
        // Only a successful request that carried the lessons confirms them; after a failure the
        // tutorial data is left alone and can be gathered again at the next end.
        if (request->isSuccess() && tutorials && outcome.finishedTutorials) tutorials->TutorialDataUpdated();
        // The reply's player data already holds them.
        if (request->isSuccess() && m_IntroductionManager) m_IntroductionManager->ClearEnemies();
    }
    // After midnight the fresh player data already holds the rewards, so the device grants nothing.
    m_LastCampaignRewards.SetClaimedLocally(midnightPassed);
    eventAggregator().Publish(
        MissionEndedOnServerEvent::Of(mission.As<IMission>(), !m_LastCampaignFirstWin, showEndScreen));
}

// The setting is a JSON list of prices, indexed by the resets already bought, and its last price
// holds for any further ones. With [50, 100, 200] the first reset costs 50, the third 200 and the
// sixth 200 as well. A missing or unreadable list gives 0.
int32_t CampaignManager::GetHardCampaignResetPrice(const CampaignMission& mission) const {
    const std::string text = StringSetting(static_cast<int>(MissionsStringConfigIds::HardMissionResetPrice));
    std::vector<int32_t> prices;
    try {
        if (!text.empty()) prices = Engine::JsonSerializer::FromText<std::vector<int32_t>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("CampaignManager: the Hard reset prices are not a list: {} ({})", text, error.what());
    }
    // Needed before the last index is taken: size() - 1 would wrap around on an empty list.
    if (prices.empty()) return 0;
    const auto index = static_cast<size_t>(std::max(0, mission.resetsPurchased()));
    return prices[std::min(index, prices.size() - 1)];
}

// The cost is charged and sent as passed, with no price looked up here, so the caller settles it
// beforehand. The event comes last, when the record and the wallet have changed.
void CampaignManager::ResetHardCampaignWins(int32_t missionId, int32_t cost, const std::optional<std::string>& saleId) {
    m_Data->SetHardCampaignResets(missionId);
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, cost, TransactionTag::HardCampaignReset);
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<ResetHardMissionsWinsCommand>(missionId, cost, saleId));
    HardCampaignReset.Raise(missionId);
}

// Gives the rewards the server paid. The list is empty without a server module, after a failed
// request and when the reply holds no rewards. The district must not be null, as its key and the
// request are taken from it.
Engine::Task<std::vector<Engine::Ref<GameReward>>> CampaignManager::ClaimDistrictCrate(
    Difficulty difficulty, Engine::Ref<CampaignDistrictBase> district, DistrictCrateSent sent) {
    // Marked at once, so a second tap claims nothing; a failed request leaves the mark until the next record.
    m_Data->SetDistrictCrateClaimed(difficulty, district->districtKey);
    std::vector<Engine::Ref<GameReward>> paid;
    if (!m_ServerModule) co_return paid;
    auto action = Engine::New<ClaimDistrictCrateAction>(m_RewardParsing, difficulty, *district);
    // Hands the action to the caller before the request goes out, so it can be used while the
    // reply is pending.
    if (sent) sent(action);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    if (!request->isSuccess()) co_return paid;
    // The server has paid the crate; the device adds what it paid, once, as the reply holds no wallet or cards.
    if (action->crateRewards)
        for (const auto& reward : *action->crateRewards)
            if (reward && reward->gameReward) {
                // A reward that is already claimed is not granted again, but still goes into the
                // list as paid.
                if (!reward->gameReward->claimed()) reward->gameReward->ClaimRewardLocally();
                paid.push_back(reward->gameReward);
            }
    eventAggregator().Publish(action);
    co_return paid;
}

}  // namespace Kelvo

namespace Kelvo {

namespace {
/// Raises the amount of the first reward of a kind to at least `minimum`, or adds one of `minimum`.
void EnsureAtLeast(GameRewardParsing::Records& records, RewardType type, const std::string& param, int32_t minimum) {
    // With a minimum of 5, a rolled 3 becomes 5 and a rolled 8 stays 8. The search ends at the
    // first match, so amounts of the same kind spread over several records are not added up.
    for (const auto& record : records)
        if (record && record->type == type && record->param == param) {
            record->amount = std::max(record->amount, minimum);
            return;
        }
    records.push_back(RewardSetRolls::Record(type, minimum, param));
}
}  // namespace

// Wins a mission `count` times without playing it. An ordinary quick win pays energy and tickets,
// a tutorial one pays neither but still counts towards the Hard limit, and an ad one skips all
// three. For 3 wins at 6 energy and 1 ticket each, 18 energy and 3 tickets are spent. A null
// mission or a count below 1 does nothing.
void CampaignManager::QuickPlayMission(Engine::Ref<CampaignMission> mission, int32_t count, bool isAdReward,
                                       bool isTutorial, Engine::Ref<Card> requiredCard, int32_t minCardCount,
                                       int32_t minBucks) {
    if (!mission || count < 1) return;
    // An end screen ad watched after the quick win reports the current mission's id, so it has to
    // be this one.
    m_CurrentCampaign = mission;
    const bool isHard = m_Difficulty == Difficulty::Hard;
    // The price of a single win. It goes into the command for ad and tutorial wins too, which are
    // told apart there by their own flags.
    const int32_t ticketPrice = isHard ? hardDifficultyQuickWinCost() : normalDifficultyQuickWinCost();
    if (!isAdReward) {
        if (!isTutorial) {
            if (m_EnergyManager)
                m_EnergyManager->SpendEnergy(count * (isHard ? mission->hardModeEnergyCost() : mission->energyCost()));
            if (m_Wallet && m_Wallet->data())
                m_Wallet->data()->SpendCurrency(CurrencyType::QuickWinTicket, count * ticketPrice,
                                                TransactionTag::None);
        }
        if (isHard && mission->hasHardLimit()) m_Data->SetHardCampaignLimit(mission->missionId(), count);
    }

    GameRewardParsing::Records records;
    // The roll happens on the device, and the same records go into the command, so both sides work
    // with one result. Without a reward row the list starts empty.
    if (const auto row = mission->GetRewardSetsRow(m_Difficulty))
        records = GameRewardParsing::GetRewards(*row, count, Engine::Random::Shared());
    // The minimums are applied after the roll and before the records are used, so the granted
    // rewards and the command both contain them. minBucks has an effect only together with a
    // required card.
    if (isTutorial && requiredCard) {
        EnsureAtLeast(records, RewardType::Card, requiredCard->id(), minCardCount);
        if (minBucks > 0) EnsureAtLeast(records, RewardType::Soft, "", minBucks);
    }

    // Has to come before the claim, which grants the rewards of this list.
    m_LastCampaignRewards.Rolled(m_RewardParsing.get(), records);
    ClaimLastCampaignRewardsLocal();

    if (m_ServerModule) {
        // Without a server time the command carries 0 as its time.
        const int64_t now = m_PlayerManager && m_PlayerManager->serverTime()
                                ? static_cast<int64_t>(m_PlayerManager->serverTime()->currentTimeStamp())
                                : 0;
        // No daily op takes part in a campaign quick win, so the second text is made from a null
        // one; the cast tells the overload for daily ops from the one for campaign missions.
        m_ServerModule->BufferAction(Engine::New<QuickWinCommand>(
            QuickWinCommand::MissionTexts{
                AnalyticsEventFormating::GetStructureFormat(mission.get(), false),
                AnalyticsEventFormating::GetStructureFormat(static_cast<const DailyOpMission*>(nullptr), false)},
            std::to_string(mission->missionId()), isHard, count, records, "campaign", isAdReward, isTutorial,
            ticketPrice, now));
    }
    auto played = Engine::New<CampaignQuickPlayEvent>();
    played->campaign = mission;
    eventAggregator().Publish(played);
}

// The manager is held weakly, so it is locked anew for each use and callers have to expect null.
Engine::Ref<AdvertisementManager> CampaignManager::ads() const { return m_AdvertisementManager.Lock(); }

void CampaignManager::WatchAdForQuickWin(const std::string& adId, Engine::Ref<CampaignMission> mission) {
    // The id and the mission are stored before the ad starts, because OnAdClosed compares against
    // them. There is one place for a pending quick win, so a second call replaces the first.
    m_WatchingAdId = adId;
    m_WatchingAdForMission = std::move(mission);
    if (const auto advertisements = ads()) advertisements->WatchAd(adId);
}

// Needs an ad that is ready, fewer Hard ad wins than the daily setting allows and a mission that
// is still open for one. A missing setting reads as 0 and so refuses.
bool CampaignManager::CanQuickWinHardCampaignWithAd(const CampaignMission& mission) const {
    const auto advertisements = ads();
    return advertisements && advertisements->isAdAvailable() &&
           m_Data->hardQuickWinsWithAdCount() <
               IntSetting(static_cast<int>(MissionsStringConfigIds::QuickwinAdsPerDay)) &&
           m_Data->IsQuickWinWithAdAvailableForMission(mission.missionId());
}

// Decides whether the offer is shown, so unlike the Hard check it does not ask for a ready ad. Its
// switch and its limit come from the advertisement manager, not from the mission settings.
bool CampaignManager::showNormalQuickWinForAd() const {
    const auto advertisements = ads();
    return advertisements && advertisements->normalCampaignQuickWinAdEnabled() &&
           m_Data->normalQuickWinsWithAdCount() < advertisements->normalCampaignQuickWinAdLimitPerDay();
}

void CampaignManager::WatchAdEndScreen(Engine::Ref<EndGameReward> reward) {
    if (!reward) return;
    // Kept until an ad with this adId closes with a reward; OnAdClosed finds it there.
    m_AdReward = std::move(reward);
    if (const auto advertisements = ads()) advertisements->WatchAd(m_AdReward->adId);
}

// Compares a rewarded close with the two pending requests, the end screen reward and the quick
// win, and ignores other placements. A close without a reward changes nothing, so a pending
// request stays until a later rewarded close or a new request.
void CampaignManager::OnAdClosed(const std::string& placement, bool rewarded) {
    if (!rewarded) return;
    if (m_AdReward && m_AdReward->adId == placement) MultiplyEndScreenReward(placement);
    if (!m_WatchingAdId.empty() && placement == m_WatchingAdId) GrantQuickWinAd(placement);
}

void CampaignManager::MultiplyEndScreenReward(const std::string& placement) {
    // Taken out of the member, so a second close of the same placement finds nothing to multiply.
    // OnAdClosed has already checked that it is set.
    const auto pending = std::exchange(m_AdReward, {});
    if (!pending->reward || !m_RewardParsing) return;
    // The multiplied copy counts as granted, so the base amount has to be granted before it takes the place.
    if (!pending->reward->claimed()) pending->reward->ClaimRewardLocally();
    const auto multiplied = m_RewardParsing->ClaimAdReward(*pending->reward, pending->multiplier);
    // The multiplied reward takes the place of the base one in the list, so the end screen shows
    // the full amount once UpdateEndScreenRewardsAfterAd is raised.
    std::ranges::replace(m_LastCampaignRewards.rewards(), pending->reward, multiplied);
    const bool gold = placement == AdvertisementManager::CampaignHardGold;
    if (gold) {
        m_CanWatchAdGold = false;
        // This is the count that SendGameEndToServerAsync holds against the ad limit at the next
        // first Hard win.
        m_Data->doubleGoldWidthAd(m_Data->doubleGoldWidthAd() + 1);
    } else if (placement == AdvertisementManager::CampaignNormalBucks) {
        m_CanWatchAdBucks = false;
    }
    // Only the extra part is sent, as the base amount belongs to the reward itself: 200 with a
    // multiplier of 2 sends 200, with 3 it sends 400. Any placement other than the gold one is
    // reported as soft currency.
    if (m_ServerModule)
        m_ServerModule->BufferAction(
            Engine::New<WatchCurrencyAdRewardCommand>(placement, gold ? CurrencyType::Hard : CurrencyType::Soft,
                                                      pending->reward->amount() * (pending->multiplier - 1),
                                                      m_CurrentCampaign ? m_CurrentCampaign->missionId() : 0));
    UpdateEndScreenRewardsAfterAd.Raise();
}

void CampaignManager::GrantQuickWinAd(const std::string& placement) {
    // One rewarded close grants one quick win; a mission held across a rebuild is fetched again by id.
    m_WatchingAdId.clear();
    auto mission = std::exchange(m_WatchingAdForMission, {});
    if (!mission) return;
    if (auto fresh = GetMission(mission->missionId())) mission = fresh;
    // The watched ad is counted before the wins are granted. QuickPlayMission takes the difficulty
    // from m_Difficulty and not from the placement, so the selected difficulty decides the
    // rewards.
    if (placement == AdvertisementManager::CampaignHardQuickWin) {
        m_Data->SaveCampaignHardQuickWinWatchedAd(mission->missionId());
        QuickPlayMission(mission, 1, true);
    } else if (placement == AdvertisementManager::CampaignNormalQuickWin) {
        m_Data->IncrementCampaignNormalQuickWinWatchedAd();
        const auto advertisements = ads();
        // A Normal ad can give several wins, as set by the advertisement manager; if that is gone
        // by now, it gives one.
        QuickPlayMission(mission, advertisements ? advertisements->normalCampaignQuickWinAdWins() : 1, true);
    }
    CampaignQuickWinAdRewardReceived.Raise(mission);
}

}  // namespace Kelvo
