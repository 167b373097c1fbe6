#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"

#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"
#include "game/modes/versus/ingame/InGameBotBehaviour.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/network/DravikService.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerInGameManager);

namespace {
// The bot shows low health at a random moment within this many seconds of its start.
constexpr float kLowHpWithinSeconds = 1000;
// Below this share of its health the player shows the opponent that it is hurt.
constexpr float kLowHpRatio = 0.3f;
}  // namespace

void PlayerVsPlayerInGameManager::Construct(
    Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
    Engine::Optional<Engine::Ref<PlayerVsBotManager>> botManager, Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
    Engine::Optional<Engine::Ref<PlayerController>> playerController,
    Engine::Optional<Engine::Ref<PlayerVsPlayerManager>> versus,
    Engine::Optional<Engine::Ref<DravikService>> dravikService,
    Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletCamera,
    Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyIntroduction) {
    m_BulletCamera = std::move(bulletCamera.value);
    m_EnemyIntroduction = std::move(enemyIntroduction.value);
    m_Versus = std::move(versus.value);
    m_Dravik = std::move(dravikService.value);
    m_RoomManager = std::move(roomManager.value);
    m_BotManager = std::move(botManager.value);
    m_TimeScaler = std::move(timeScaler.value);
    m_PlayerController = std::move(playerController.value);
}

Engine::Task<> PlayerVsPlayerInGameManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<LoadingMissionComponentsEvent>(
        this, &PlayerVsPlayerInGameManager::OnMissionLoading));
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &PlayerVsPlayerInGameManager::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<BeforeMissionEndedEvent>(this, &PlayerVsPlayerInGameManager::OnBeforeMissionEnded));
    disposables().Add(
        eventAggregator().Subscribe<MissionEndedEvent>(this, &PlayerVsPlayerInGameManager::OnMissionEnded));
    co_await GameManager::InitAsync();
}

void PlayerVsPlayerInGameManager::OnMissionLoading(const Engine::Ref<LoadingMissionComponentsEvent>& loading) {
    if (!loading->mission.As<PlayerVsPlayerMission>() || !m_RoomManager || !loading->map) return;
    const auto& setting = loading->map->missionSetting();
    if (!setting) return;
    // Both games add the same two seeds, so both draw the same enemy elements in the same order.
    int32_t seed = 0;
    for (const auto& player : m_RoomManager->players())
        if (player && player->data()) seed += player->data()->randomSeed;
    setting->SetRandomElementSeed(static_cast<uint32_t>(seed));
}

void PlayerVsPlayerInGameManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    Stop();
    m_Mission = started->mission.As<PlayerVsPlayerMission>();
    if (!m_Mission || !m_RoomManager) return;
    // The match runs on both games' clocks at once: neither a slow-motion bullet view nor an enemy's card may stop
    // one of them.
    if (m_BulletCamera) Engine::Destroy(*m_BulletCamera);
    if (m_EnemyIntroduction) m_EnemyIntroduction->SetEnabled(false);
    const auto requirement = started->map && started->map->missionSetting()
                                 ? started->map->missionSetting()->GetComponent<KillCountRequirement>()
                                 : Engine::Ref<KillCountRequirement>();
    const int32_t required = requirement ? requirement->requiredKills : 0;
    m_RequiredKills = required;
    if (!requirement) Engine::Log::Error("#PVP# The versus mission has no KillCountRequirement");
    m_RoomManager->localPlayerProgress()->SetRemainingKills(required);
    // A person's record is its own game's to write.
    if (m_RoomManager->isLocal()) m_RoomManager->opponentPlayerProgress()->SetRemainingKills(required);
    m_Spawner = started->zombieSpawner;
    m_CheckPoints = started->map && started->map->missionSetting() ? started->map->missionSetting()->checkPoints
                                                                   : Engine::Ref<CheckPoints>();
    m_SendUntil = 0;
    m_Bot = {};
    if (m_RoomManager->isLocal()) StartBot(required);
    if (m_Spawner) m_Spawner->AlienKilled.Add(this, &PlayerVsPlayerInGameManager::OnAlienKilled);
    // A person's game tells this one when the opponent may be sent a surprise.
    m_Local = m_RoomManager->localPlayerProgress();
    if (m_Local) m_Local->TriggerVersusMinigame.Add(this, &PlayerVsPlayerInGameManager::OfferSend);
    if (m_Local) m_Local->SetHasLowHp(false);
    m_Health = m_PlayerController ? m_PlayerController->destroyableObject() : nullptr;
    if (m_Health) {
        m_Health->HealthChanged.Add(this, &PlayerVsPlayerInGameManager::OnHealthChanged);
        m_Health->Dead.Add(this, &PlayerVsPlayerInGameManager::OnPlayerDead);
    }
    m_Ended = false;
    m_MissionHasStarted = false;
    // The game stands still under the countdown; both sides start at the agreed moment.
    Pause(true);
    m_HoldsPause = true;
    // The kills to clear have gone out before the host hears that this game has loaded.
    m_RoomManager->FinishMissionLoading();
    m_StartWait.emplace();
    WaitForMatchStart(m_StartWait->Token()).Forget();
}

Engine::Task<> PlayerVsPlayerInGameManager::WaitForMatchStart(Engine::CancellationToken token) {
    m_StartTime = Engine::Time::time();
    try {
        // The agreed start is first read in the next frame, once both records have had it.
        co_await Engine::Wait::NextFrame(token);
        co_await Engine::Wait::Until([this] { return timeToMatchStart() <= 0; }, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    StartMatch();
}

InGameBotBehaviour::Settings PlayerVsPlayerInGameManager::BotSettings(int32_t required) const {
    InGameBotBehaviour::Settings settings;
    settings.requiredKills = required;
    if (auto* progress = recordings())
        settings.killTimes = progress->GenerateKillTimesFor(m_Mission->missionId(), required);
    const auto& data = m_Versus ? m_Versus->data() : nullptr;
    // A recording run plays the recorded pace as it is, and cannot wait for ever on a bot that does not finish.
    const bool recordingRun = m_Versus && m_Versus->debug().isRunningForPreRecording;
    if (recordingRun) settings.giveUpAfter = InGameBotBehaviour::kRecordingRunSeconds;
    // No handicap known is an even race.
    if (data && data->handicap() > 0 && !recordingRun)
        settings.progressCoefficient = static_cast<float>(data->handicap()) / 100.0f;
    if (data)
        settings.triggerFractions =
            InGameBotBehaviour::ParseFractions(data->ConstantText(PlayerVsPlayerConstantsIds::twoVersusPointsMission));
    if (m_Spawner) settings.maxAliens = m_Spawner->maxAliens();
    settings.lowHpAt = Engine::Random::Shared().Range(0.0f, kLowHpWithinSeconds);
    return settings;
}

void PlayerVsPlayerInGameManager::StartBot(int32_t required) {
    Engine::Log::Info("PVP[Bot] tries to generate progress record for {}#{} pvp mission", m_Mission->levelName(),
                      m_Mission->levelMissionNumber());
    m_Bot = Engine::New<InGameBotBehaviour>(BotSettings(required), Engine::Random::Shared());
    const auto& opponent = m_RoomManager->opponentPlayerProgress();
    opponent->SetHasLowHp(false);
    const auto bot = opponent.As<FakeNetworkedPlayer>();
    if (!bot) return;
    // The bot's trigger points reach the player's side as a person's would: through the local player's record.
    m_Bot->SendChance.Add(this, [record = Engine::Weak<FakeNetworkedPlayer>(bot.get())] {
        if (const auto held = record.Lock()) held->TriggerMingameGui();
    });
    bot->FakedSurprise.Add(this, [behaviour = Engine::Weak<InGameBotBehaviour>(m_Bot.get())] {
        if (const auto held = behaviour.Lock()) held->AddSurprise();
    });
}

double PlayerVsPlayerInGameManager::timeSinceMissionStarted() const { return Engine::Time::time() - m_StartTime; }

double PlayerVsPlayerInGameManager::timeToMatchStart() const {
    return m_RoomManager ? m_RoomManager->timeLeftBeforeMatchStarts() : 0;
}

PlayerVsBotProgressData* PlayerVsPlayerInGameManager::recordings() const {
    return m_BotManager && m_BotManager->botProgressData() ? m_BotManager->botProgressData().get() : nullptr;
}

void PlayerVsPlayerInGameManager::StartMatch() {
    m_MissionHasStarted = true;
    m_StartTime = Engine::Time::time();
    ReleasePause();
    // The player's own kill times pace the bots of later matches on this map.
    if (auto* progress = recordings())
        progress->StartMissionRecording(m_Mission->missionId(), Engine::Time::floatTime());
    Engine::Log::Info("#PVP# The versus match has started");
    if (m_Bot) Engine::Log::Info("#PVP# [Bot] bot starts to play");
}

void PlayerVsPlayerInGameManager::ReleasePause() {
    if (std::exchange(m_HoldsPause, false)) Pause(false);
}

void PlayerVsPlayerInGameManager::Pause(bool paused) {
    // A release without its request is ignored, so that it cannot cancel a later pause.
    const int32_t before = m_Pauses;
    m_Pauses = paused ? m_Pauses + 1 : std::max(0, m_Pauses - 1);
    Engine::Log::Info("PVP pause: {} counter= {}", paused, m_Pauses);
    if (!m_TimeScaler || m_Pauses == before) return;
    if (before == 0) m_TimeScaler->SetPaused();
    if (m_Pauses == 0) m_TimeScaler->UnPause();
}

void PlayerVsPlayerInGameManager::DoUpdate() {
    if (!m_Mission || !m_RoomManager || m_Ended) return;
    UpdateCheckPointNumber();
    if (!m_MissionHasStarted) return;
    if (m_RoomManager->isNetworked()) return FollowPerson();
    if (m_Bot && m_RoomManager->isLocal()) FollowBot();
}

void PlayerVsPlayerInGameManager::UpdateCheckPointNumber() {
    if (!m_CheckPoints || !m_Local) return;
    // The leading checkpoints passed and left behind; one not yet left ends the count.
    int32_t cleared = 0;
    for (const auto& point : m_CheckPoints->checkPoints) {
        if (!point || !point->showInMissionProgress()) continue;
        if (!point->triggered() || point == m_CheckPoints->activeCheckPoint) break;
        ++cleared;
    }
    if (cleared != m_Local->checkPointNumber()) m_Local->SetCheckPointNumber(cleared);
}

void PlayerVsPlayerInGameManager::FollowBot() {
    const auto& opponent = m_RoomManager->opponentPlayerProgress();
    m_Bot->Update(timeSinceMissionStarted());
    opponent->SetRemainingKills(m_Bot->remainingKills());
    if (m_Bot->hasLowHp() != opponent->hasLowHp()) opponent->SetHasLowHp(m_Bot->hasLowHp());
    const auto& local = m_RoomManager->localPlayerProgress();
    if (opponent->remainingKills() > 0 || opponent->won() || local->won() || local->remainingKills() <= 0) return;
    // The bot has cleared its kills first: its claim is granted on this device, and the match is lost.
    opponent->RequestWin().Forget();
}

void PlayerVsPlayerInGameManager::FollowPerson() {
    // An opponent who left the room for good has given up.
    const auto& opponent = m_RoomManager->opponentPlayerProgress();
    if (m_Dravik && m_Dravik->opponentLeft() && !opponent->forfeit()) opponent->SetForfeit();
}

Engine::Task<bool> PlayerVsPlayerInGameManager::ConfirmWinner() {
    const auto local = m_RoomManager ? m_RoomManager->localPlayerProgress() : nullptr;
    if (!local) co_return false;
    co_return co_await local->RequestWin();
}

Engine::Task<bool> PlayerVsPlayerInGameManager::ConfirmDeath() {
    const auto local = m_RoomManager ? m_RoomManager->localPlayerProgress() : nullptr;
    if (!local) co_return false;
    co_return co_await local->RequestDeath();
}

void PlayerVsPlayerInGameManager::OnPlayerDead(const Engine::Ref<DestroyableObject>&, const DamageInfo&) {
    if (!m_Mission || m_Ended) return;
    m_Mission->SetPlayerWasKilled(true);
    ConfirmDeath().Forget();
}

void PlayerVsPlayerInGameManager::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    // A heal carries no hit and leaves the mark as it was.
    if (!damage || !m_Mission || m_Ended || !m_Local || !m_Health) return;
    const bool low = m_Health->healthRatio() < kLowHpRatio;
    if (low != m_Local->hasLowHp()) m_Local->SetHasLowHp(low);
}

void PlayerVsPlayerInGameManager::OfferSend() {
    if (m_Mission && !m_Ended && m_RoomManager) m_SendUntil = m_RoomManager->time() + kSendSeconds;
}

int32_t PlayerVsPlayerInGameManager::killsRemaining() const {
    const auto& local = m_RoomManager ? m_RoomManager->localPlayerProgress() : nullptr;
    return m_Mission && local ? local->remainingKills() : 0;
}

bool PlayerVsPlayerInGameManager::canSendSurprise() const {
    return m_Mission && !m_Ended && m_RoomManager && m_RoomManager->time() < m_SendUntil;
}

double PlayerVsPlayerInGameManager::sendTimeLeft() const {
    return canSendSurprise() ? m_SendUntil - m_RoomManager->time() : 0;
}

void PlayerVsPlayerInGameManager::SendSurprise() {
    if (!canSendSurprise()) return;
    m_SendUntil = 0;
    m_RoomManager->opponentPlayerProgress()->SendSurpriseToOpponent();
    ++m_RoomManager->localPlayerProgress()->zombiesSent;
    Engine::Log::Info("#PVP# A zombie was sent to the opponent");
}

void PlayerVsPlayerInGameManager::OnZombieSent() {
    if (!m_Mission || m_Ended || !m_RoomManager) return;
    const auto& local = m_RoomManager->localPlayerProgress();
    local->SetRemainingKills(local->remainingKills() + 1);
    if (auto* progress = recordings()) progress->RemoveKillTimeAfterZombieSurprise();
}

void PlayerVsPlayerInGameManager::OnAlienKilled(const Engine::Ref<Zombie>&) {
    if (!m_Mission || m_Ended || !m_RoomManager) return;
    const auto& local = m_RoomManager->localPlayerProgress();
    local->SetRemainingKills(std::max(0, local->remainingKills() - 1));
    if (auto* progress = recordings(); progress && m_MissionHasStarted) progress->MarkKillTimeForCurrentRecording();
    if (m_Bot && m_MissionHasStarted) m_Bot->OnPlayerKill(timeSinceMissionStarted());
    // Every kill with none left claims the win again; the verdict is the end conditions' to act on.
    if (local->remainingKills() < 1) ConfirmWinner().Forget();
}

void PlayerVsPlayerInGameManager::OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ending) {
    if (!m_Mission || ending->mission.get() != static_cast<IMission*>(m_Mission.get())) return;
    // Game time: the seconds the match stood still for a reconnecting player are no part of it.
    m_Mission->SetTotalTime(m_MissionHasStarted ? timeSinceMissionStarted() : 0);
}

void PlayerVsPlayerInGameManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    if (!m_Mission || ended->mission.get() != static_cast<IMission*>(m_Mission.get())) return;
    m_Mission->SetPlayerWasKilled(ended->finishState == GameFinishState::Die);
    m_Ended = true;
    // The opponent's game learns that this player gave up.
    if (ended->finishState == GameFinishState::Forfeit && m_RoomManager)
        m_RoomManager->localPlayerProgress()->SetForfeit();
    EndRecording(ended->playerWon);
    // A match that ends while it still stands still must not end at a time scale of 0.
    ReleasePause();
}

void PlayerVsPlayerInGameManager::EndRecording(bool won) {
    auto* progress = recordings();
    if (!progress) return;
    // A run the game played by itself says nothing of the player's pace, unless recording runs is the point.
    const auto autoPlay = m_PlayerController ? m_PlayerController->autoPlay() : nullptr;
    const bool byItself = autoPlay && autoPlay->isFullAutoPlay();
    if (!won || (byItself && !progress->isSavingOnDevice)) return progress->DiscardMissionRecording();
    // Only a run that cleared exactly the required kills is kept; the data itself checks the count.
    progress->EndMissionRecording(m_RequiredKills);
    progress->SaveSelf();
}

void PlayerVsPlayerInGameManager::Stop() {
    if (m_StartWait) m_StartWait->Cancel();
    m_StartWait.reset();
    if (m_Spawner) m_Spawner->AlienKilled.Remove(this, &PlayerVsPlayerInGameManager::OnAlienKilled);
    m_Spawner = {};
    m_CheckPoints = {};
    if (m_Health) {
        m_Health->HealthChanged.Remove(this, &PlayerVsPlayerInGameManager::OnHealthChanged);
        m_Health->Dead.Remove(this, &PlayerVsPlayerInGameManager::OnPlayerDead);
    }
    m_Health = {};
    if (m_Local) m_Local->TriggerVersusMinigame.Remove(this, &PlayerVsPlayerInGameManager::OfferSend);
    m_Local = {};
    ReleasePause();
    m_MissionHasStarted = false;
}

void PlayerVsPlayerInGameManager::Dispose() {
    Stop();
    GameManager::Dispose();
}

}  // namespace Kelvo::PVP
