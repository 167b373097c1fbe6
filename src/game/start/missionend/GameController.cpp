/*
 * Runs the end of a mission inside the game scene. `EndGame` takes effect once per `Start`: it
 * turns off the HUD camera, gathers the figures, moves the sound to a single end layer, announces
 * the end through events, queues the end effects and shows the end screen. From the mission's
 * start the class also listens to the player's weapon, so that shots after the end are still
 * heard, and ties UI input to the pause. `OnDestroy` puts time scale, sound layers and UI input
 * back.
 */
#include "game/start/missionend/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/pools/CollectionsPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/camera/effects/FocusLastKillEffect.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/runtime/ScoreManager.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionend/EndController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

using Engine::Log;

KELVO_REGISTER(GameController);

void GameController::Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<EndController> endController,
                               Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                               Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                               Engine::Ref<PlayerInput> playerInput, Engine::Ref<HudCamera> hudCamera,
                               Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<TimeScaler> timeScaler,
                               Engine::Ref<EffectAndAnimationManager> effectManager,
                               Engine::Ref<PauseManager> pauseManager, Engine::Ref<GameEndScreen> gameEndScreen,
                               Engine::Optional<Engine::Ref<ScoreManager>> scoreManager) {
    m_PlayerController = std::move(playerController);
    m_EndController = std::move(endController);
    m_GuiModule = std::move(guiModule);
    m_SoundsManager = std::move(soundsManager);
    m_PlayerInput = std::move(playerInput);
    m_HudCamera = std::move(hudCamera);
    m_KelvoManager = std::move(kelvoGameManager);
    m_TimeScaler = std::move(timeScaler);
    m_EffectManager = std::move(effectManager);
    m_PauseManager = std::move(pauseManager);
    m_GameEndScreen = std::move(gameEndScreen);
    // Null when none was supplied; `EndGame` then reports 0 kills and 0 barrels.
    m_ScoreManager = std::move(scoreManager.value);
}

Engine::Task<> GameController::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &GameController::OnMissionStarted));
    return GameManager::InitAsync();
}

// The event system is remembered here because this class disables it during play and has to reach
// the same one to enable it again.
void GameController::OnEnable() { m_EventSystem = Engine::Weak<Engine::EventSystem>(Engine::EventSystem::current()); }

void GameController::Start() {
    m_TimeScaler->ChangeTo(1, 0);
    m_GameFinished = false;
    m_PauseManager->PauseChanged.Add(this, &GameController::OnPauseChanged);
}

// Time scale, tweens, pools and sound mutes are shared beyond this object, so what the mission
// left in them is cleared here. `KillAll` names no target: it stops tweens started elsewhere too.
void GameController::OnDestroy() {
    m_TimeScaler->ForceChangeTo(1, 1, 0);
    Engine::Tweens::KillAll();
    Tarnwick::Core::CollectionsPool::Clear();
    SwitchUiInput(true);
    if (m_Weapon) m_Weapon->Fired.Remove(this, &GameController::OnGameEndWeaponFired);
    if (m_PauseManager) m_PauseManager->PauseChanged.Remove(this, &GameController::OnPauseChanged);
    m_SoundsManager->MuteAllSoundEffectLayers(false);
}

void GameController::EndGame(GameFinishState state, bool playCameraEffects) {
    // The flag is set and its old value tested in one step, so the first result stands: a `Lose`
    // that follows a `Win` returns here, as does a call made from one of the handlers below.
    if (std::exchange(m_GameFinished, true)) return;
    Log::Info("Game end {}", Engine::TypeOf<GameFinishState>().EnumName(static_cast<int64_t>(state)));
    m_HudCamera->SetRenderingEnabled(false);
    const bool focusLastKill = HasFocusLastKill();
    // Gathered before any event goes out, though published near the end, so the duration and
    // ability use are those of the moment the mission ended.
    auto endData = CollectEndData(state);
    PlayEndSound(state, focusLastKill);
    const bool won = state == GameFinishState::Win;
    // The shot that won the mission may have been fired before `m_GameFinished` was set, and
    // `OnGameEndWeaponFired` ignores such shots. It is played here, after `PlayEndSound` has
    // opened the end layer.
    if (won && focusLastKill && m_Weapon) PlayShotSound(*m_Weapon, false);
    const auto mission = m_KelvoManager->mission();
    auto before = Engine::New<BeforeMissionEndedEvent>();
    before->mission = mission;
    before->playerWon = won;
    eventAggregator().Publish(before);
    // Must stay ahead of `MissionEndedEvent`: it clears the flag that the server's answer sets,
    // and an answer arriving first would be lost. The effects are queued further down, which works
    // because its effect check begins a frame later.
    m_EndController->WaitForEndGameServerResponse(m_EffectManager);
    auto ended = Engine::New<MissionEndedEvent>();
    ended->mission = mission;
    ended->playerController = m_PlayerController;
    ended->playerWon = won;
    ended->finishState = state;
    ended->kills = m_ScoreManager ? m_ScoreManager->totalScore() : 0;
    ended->barrelsDestroyed = m_ScoreManager ? m_ScoreManager->barrelsDestroyed() : 0;
    eventAggregator().Publish(ended);
    if (playCameraEffects) QueueEndEffects(state);
    m_GuiModule->FastForwardShowScreen();
    m_PauseManager->SetPause(false);
    m_GameEndScreen->ShowScreen(state);
    eventAggregator().Publish(endData);
    // Loops over a copy, so a handler may add or remove handlers without invalidating the
    // iteration.
    for (const auto& handler : std::vector(missionEnded)) handler(state);
}

// Looks at the effects listed for `Win` whatever the actual result; a mission with no such list
// gives false. The callers combine the answer with the state themselves.
bool GameController::HasFocusLastKill() const {
    auto& effects = m_PlayerController->missionSetting()->missionEndEffects();
    auto win = effects.find(GameFinishState::Win);
    return win != effects.end() && std::any_of(win->second.begin(), win->second.end(), [](const auto& effect) {
               return effect.template Is<FocusLastKillEffect>();
           });
}

Engine::Ref<GameController::MissionEndEventData> GameController::CollectEndData(GameFinishState state) const {
    auto data = Engine::New<MissionEndEventData>();
    data->mission = m_KelvoManager->mission();
    data->player = m_PlayerController;
    data->duration = m_KelvoManager->timeSinceMissionStart();
    data->win = state == GameFinishState::Win;
    data->abilityUsedLeader = m_PlayerController->abilityController()->used();
    // Either wingman may be absent; the field then keeps the value it was created with.
    if (auto first = m_PlayerController->wingmen1()) data->abilityUsedWingmen1 = first->abilityController()->used();
    if (auto second = m_PlayerController->wingmen2()) data->abilityUsedWingmen2 = second->abilityController()->used();
    data->autoplayDuration = m_PlayerController->autoPlay()->GetTotalDuration();
    data->missionSettings = m_KelvoManager->missionSetting();
    return data;
}

void GameController::PlayEndSound(GameFinishState state, bool focusLastKill) {
    m_SoundsManager->StopMusic();
    // Muting covers the end layer as well, which is why that layer is opened again below. `Win`
    // with a last-kill effect picks `m_WinFocusLastKillSound`, `Win` without one `m_WinSound`, and
    // any other state `m_LoseSound`, even when `focusLastKill` is true.
    m_SoundsManager->MuteAllSoundEffectLayers(true);
    const auto& sound = state != GameFinishState::Win ? m_LoseSound
                        : focusLastKill               ? m_WinFocusLastKillSound
                                                      : m_WinSound;
    m_SoundsManager->PlayMenuSound(sound, true, kEndSoundLayer);
    // From now on only the end layer is heard.
    m_SoundsManager->MuteSoundEffects(false, kEndSoundLayer);
}

void GameController::QueueEndEffects(GameFinishState state) {
    auto& effects = m_PlayerController->missionSetting()->missionEndEffects();
    auto list = effects.find(state);
    // A state with no list of its own queues nothing, and the end goes on without camera effects.
    if (list == effects.end()) return;
    const auto mission = m_KelvoManager->mission();
    for (size_t at = 0; at < list->second.size(); ++at) {
        // A null entry is logged with its index and skipped, so the effects after it still play in
        // order.
        if (const auto& effect = list->second[at]) {
            m_EffectManager->QueueEffect(effect);
            continue;
        }
        Log::Error("EndEffect Null effect in {} #{}", mission ? mission->levelName() : std::string(),
                   mission ? mission->levelMissionNumber() : 0);
    }
}

void GameController::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // Detaches from the earlier weapon first: a second start event with the same weapon would
    // otherwise hook the handler twice and double each shot after the end.
    if (m_Weapon) m_Weapon->Fired.Remove(this, &GameController::OnGameEndWeaponFired);
    m_Weapon = m_PlayerController->weapon();
    if (m_Weapon) m_Weapon->Fired.Add(this, &GameController::OnGameEndWeaponFired);
    SwitchUiInput(false);
}

void GameController::OnGameEndWeaponFired(WeaponBase* weapon, Engine::Vector3 /*position*/) {
    // Shots during play are left alone. After the end the other sound layers are muted, so a shot
    // has to be played on the end layer to be heard.
    if (m_GameFinished && weapon) PlayShotSound(*weapon, false);
}

void GameController::PlayShotSound(const WeaponBase& weapon, bool stopLayer) {
    m_SoundsManager->MuteSoundEffects(false, kEndSoundLayer);
    // The slow-motion sound is preferred and the normal one is the fallback; a weapon with neither
    // stays silent.
    const auto& sound = weapon.slowMotionFireSound ? weapon.slowMotionFireSound : weapon.fireSound;
    if (sound) m_SoundsManager->PlayMenuSound(sound, stopLayer, kEndSoundLayer);
}

// UI input is on just while the game is paused; resuming turns it off again for play.
void GameController::OnPauseChanged(bool paused) { SwitchUiInput(paused); }

void GameController::SwitchUiInput(bool on) {
    // The reference is weak, so when the event system is already gone, as it may be during scene
    // teardown, the switch does nothing.
    if (auto eventSystem = m_EventSystem.Lock()) eventSystem->SetEnabled(on);
}

}  // namespace Kelvo
