/*
 * Runs the roll and claim cycle on top of a data object that holds the record. A roll is counted
 * locally first, then requested from the server, and either completed with the server's rewards or
 * undone. A claim is applied locally and queued for the server without waiting for an answer. The
 * state shown to the boards is worked out on demand from the rolling flag and the data, so it is
 * not stored anywhere. InitAsync must run before rolling, claiming or asking for possibilities,
 * since these use m_Data unchecked.
 */
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/utilities/ListEx.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/client/BottomButtonsConfig.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/claims/MysteriousCalendarActions.h"

namespace Kelvo::MysteriousCalendar {

KELVO_REGISTER(MysteriousCalendarManager);

void MysteriousCalendarManager::Construct(Engine::Ref<Engine::Container> diContainer,
                                          Engine::Ref<PlayerManager> playerManager,
                                          Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                          Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                          Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_DiContainer = std::move(diContainer);
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_CampaignManager = std::move(campaignManager.value);
}

Engine::Task<> MysteriousCalendarManager::InitAsync() {
    m_Data = m_DiContainer->Create<MysteriousCalendarData>();
    m_Data->Initialize();
    // Registration follows the creation of m_Data, which ProcessPlayerData needs as soon as a
    // reply is handed over.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    ReadBottomButtons();
    // The button table is read again on each data action, so isLocked works with the configuration
    // held at that time and not only the one from start-up.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ReadBottomButtons(); }));
    co_await GameManager::InitAsync();
}

void MysteriousCalendarManager::Dispose() {
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
}

void MysteriousCalendarManager::ReadBottomButtons() {
    m_BottomButtonsConfig = m_ConfigurationsModule->GetConfig<BottomButtonsConfig>("BottomButtonsConfig");
}

void MysteriousCalendarManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->mysteriousCalendarData);
}

// The order of the checks matters: the local roll is counted before the server answers, so without
// the rolling flag being tested first an unanswered roll would already read as Rolled.
MysteriousCalendarState MysteriousCalendarManager::currentState() const {
    if (m_Rolling) return MysteriousCalendarState::Rolling;
    if (!m_Data || m_Data->rolls() == 0) return MysteriousCalendarState::Empty;
    if (m_Data->isDayClaimed())
        return m_Data->isLastDay() ? MysteriousCalendarState::ClaimedLastDay : MysteriousCalendarState::Claimed;
    return MysteriousCalendarState::Rolled;
}

bool MysteriousCalendarManager::isLocked() const {
    const auto row =
        m_BottomButtonsConfig ? m_BottomButtonsConfig->GetRow(BottomButtonsConfig::Ids::mysteriousCalendar) : nullptr;
    const auto mission = row && m_CampaignManager ? m_CampaignManager->GetCampaign(row->value()) : nullptr;
    // Locked is the default: a missing table, row, campaign manager or mission all lead here with
    // no mission and keep the calendar locked.
    return !mission || !mission->finishedNormal();
}

void MysteriousCalendarManager::Roll() {
    // A second call during a roll is dropped, so one request at most is under way and the local
    // roll count goes up once.
    if (m_Rolling) return;
    RollAsync().Forget();
}

Engine::Task<> MysteriousCalendarManager::RollAsync() {
    // Set before the first suspension, so the guard in Roll holds from the moment the coroutine
    // starts running.
    m_Rolling = true;
    m_Data->RollLocally();
    const double started = Engine::Time::realtimeSinceStartup();
    auto action = Engine::New<RollMysteriousCalendar>();
    const auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // Success alone is not enough; the action must also carry a result, because its rewards are
    // read on the next line.
    if (request && request->isSuccess() && action->serverResult()) {
        m_Data->UpdateLastRewards(action->serverResult()->rewards);
    } else {
        // A roll the server never made is not counted, and the slots stop on what they showed before.
        Engine::Log::Warning("MysteriousCalendar the roll ended without the server's rewards");
        m_Data->UndoRoll();
    }
    // Cleared before the event is raised, so a listener that asks for currentState gets the
    // outcome and not Rolling. The event is raised after a failed roll too, which lets spinning
    // slots stop in both cases.
    m_Rolling = false;
    RollReadyToStop.Raise(static_cast<float>(Engine::Time::realtimeSinceStartup() - started));
}

void MysteriousCalendarManager::Claim(int32_t index) {
    // The record changes before the event goes out, so listeners of Claimed already read the
    // claimed day from the data.
    m_Data->ClaimLocally(index);
    m_ServerModule->BufferAction(Engine::New<ClaimMysteriousCalendarReward>(index));
    Claimed.Raise(index);
}

std::vector<Engine::Ref<CalendarReward>> MysteriousCalendarManager::GetRandomisedPossibilities(
    CalendarRarity minRarity) const {
    std::vector<Engine::Ref<CalendarReward>> possibilities;
    const auto add = [&](const std::vector<Engine::Ref<CalendarReward>>& pool) {
        possibilities.insert(possibilities.end(), pool.begin(), pool.end());
    };
    // Each pool is added when its rarity is not below the minimum: Rare skips the common pool and
    // adds the rare and epic ones, while Common adds all three.
    if (minRarity <= CalendarRarity::Common) add(m_Data->commonRewards());
    if (minRarity <= CalendarRarity::Rare) add(m_Data->rareRewards());
    if (minRarity <= CalendarRarity::Epic) add(m_Data->epicRewards());
    // Only this local list is reordered; the pools in the data object keep their order.
    Tarnwick::Core::ListEx::Shuffle(possibilities, 1);
    return possibilities;
}

}  // namespace Kelvo::MysteriousCalendar
