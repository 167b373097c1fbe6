/*
 * Runs one lesson beside a mission: it waits for the scene's mission start, asks the derived class
 * whether that mission is its own, and if so calls InitTutorial and then starts TutorialRoutine.
 * The mission's end, not the end of the script, records the lesson as done. The end event is
 * subscribed only once a lesson runs, so a mission the lesson does not belong to leaves its data
 * alone. Hints go through one shared overlay, whose last position is kept for ReplaceHint.
 */
#include "game/mission/tutorial/TutorialGameManagerBase.h"

#include "engine/core/Time.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

namespace {
/// Every hint is spoken by the guide.
constexpr const char* kGuideHeroId = "Luter";
constexpr float kGuideAngle = 180;
}  // namespace

void TutorialGameManagerBase::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                        Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                        Engine::Optional<Engine::Ref<PlayerController>> playerController,
                                        Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                        Engine::Optional<Engine::Ref<Hud>> hud,
                                        Engine::Optional<Engine::Ref<TutorialOverlay>> tutorialOverlay) {
    m_Localization = std::move(localization.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_PlayerController = std::move(playerController.value);
    m_SettingsManager = std::move(settingsManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_Hud = std::move(hud.value);
    m_TutorialOverlay = std::move(tutorialOverlay.value);
}

Engine::Task<> TutorialGameManagerBase::InitAsync() {
    // Subscribed before the base class is awaited, so that a mission start raised during its
    // initialisation is not missed.
    m_MissionStarted =
        eventAggregator().Subscribe<MissionStartedEvent>(this, &TutorialGameManagerBase::OnMissionStarted);
    // The scene's disposal of its managers ends the subscription as well.
    disposables().Add(Engine::Disposable([this] { m_MissionStarted.Dispose(); }));
    co_await GameManager::InitAsync();
}

// Drops its own subscription first, so a second mission start in the same scene does nothing here.
// The auto-play part comes before the check and so applies also to missions the lesson does not
// belong to.
void TutorialGameManagerBase::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    m_MissionStarted.Dispose();
    if (m_TutorialManager) m_TutorialManager->TutorialStarted();
    const bool autoplayByDefault =
        m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayEnabledByDefault();
    const bool autoplayLearnt =
        m_TutorialManager && m_TutorialManager->data() && m_TutorialManager->data()->completedAutoPlayTutorial();
    if (!autoplayByDefault && !autoplayLearnt && m_Hud) m_Hud->HideAutoplay(true);
    if (!started || !CanStartTutorialCheck(started->mission)) return;
    // Map and spawner are stored before InitTutorial runs, because an override may read them, as
    // the reload lesson does for its checkpoints and its spawn handler.
    m_Map = started->map;
    m_Spawner = started->zombieSpawner;
    m_MissionEnded =
        eventAggregator().Subscribe<BeforeMissionEndedEvent>(this, &TutorialGameManagerBase::OnMissionEnded);
    disposables().Add(Engine::Disposable([this] { m_MissionEnded.Dispose(); }));
    m_TutorialRunning = true;
    InitTutorial();
    StartRoutine(TutorialRoutine());
}

// Lifts the auto-play restrictions even when the mission ends in the middle of the script, which
// may not have reached the step that lifts them itself.
void TutorialGameManagerBase::OnMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>&) {
    m_MissionEnded.Dispose();
    m_TutorialRunning = false;
    if (m_Hud) m_Hud->HideAutoplay(false);
    if (m_PlayerController && m_PlayerController->autoPlay()) m_PlayerController->autoPlay()->DisableTemporarily(false);
    TutorialFinished();
}

void TutorialGameManagerBase::TutorialFinished() {
    if (!m_TutorialManager || !m_TutorialManager->data()) return;
    m_TutorialManager->finishedTutorial = tutorialId();
    m_TutorialManager->data()->SetTutorialValue(tutorialId(), true);
}

// Remembers the position for a later ReplaceHint. Without a localisation module the bare text id
// is shown.
void TutorialGameManagerBase::ShowHint(const std::string& textId, Engine::Vector2 position) {
    if (!m_TutorialOverlay) return;
    if (m_GuiModule) m_GuiModule->ShowOverlay(m_TutorialOverlay.As<Tarnwick::Core::GUIOverlay>());
    m_HintPosition = position;
    const std::string text = m_Localization ? m_Localization->Localize(textId) : textId;
    m_TutorialOverlay->SetText(position, text, kGuideHeroId, kGuideAngle);
}

// Does not ask the GUI module to show the overlay, so a ShowHint has to come first.
void TutorialGameManagerBase::ReplaceHint(const std::string& textId) {
    if (!m_TutorialOverlay) return;
    const std::string text = m_Localization ? m_Localization->Localize(textId) : textId;
    m_TutorialOverlay->SetText(m_HintPosition, text, kGuideHeroId, kGuideAngle);
}

void TutorialGameManagerBase::HideHint() {
    if (m_TutorialOverlay && m_GuiModule) m_GuiModule->HideOverlay(m_TutorialOverlay.As<Tarnwick::Core::GUIOverlay>());
}

// The event handlers and the scene's disposables dispose these subscriptions too, so disposing has
// to stay harmless when repeated. An override must call this one as well.
void TutorialGameManagerBase::CleanUp() {
    m_MissionStarted.Dispose();
    m_MissionEnded.Dispose();
}

void TutorialGameManagerBase::OnDestroy() {
    CleanUp();
    GameManager::OnDestroy();
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::TutorialGameManagerBase);
