/*
 * Ends a running mission and follows it back to the menu. GameController ends the mission,
 * publishes the events and shows the end screen, while EndController raises FadeInSeamlessLoading
 * and then waits for both the server's answer and a menu scene. The tests play the server and the
 * scene loader themselves by publishing their events on the event aggregator, and read the outcome
 * from the watched event lists, the fade counter and the log.
 */
#include <gtest/gtest.h>

#include "../ads/MissionFixture.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/missionend/EndController.h"
#include "game/start/missionend/GameController.h"

namespace AdsTests {
namespace {

/// An effect that plays for a number of frames, fading from its last one on.
class FramesEffect : public Engine::Object, public IFadableInGameEffect {
public:
    explicit FramesEffect(int frames) : m_Left(frames) {}
    bool isPlaying() const override { return m_Left > 0; }
    // Ready one tick before the effect is over: with 1 frame left it still plays and may already
    // fade. An effect that has run out counts as ready too, so a wait for it cannot hang.
    bool isReadyToFade() const override { return m_Left <= 1; }
    void StartPlaying() override { EffectStarted.Raise(); }
    void StopPlaying() override {
        // The counter is zeroed before the event goes out, so a handler already sees the effect as
        // not playing. Stopping a finished effect raises nothing, which keeps EffectStopped to one
        // event per run.
        if (std::exchange(m_Left, 0) > 0) EffectStopped.Raise();
    }
    void Tick() {
        // The check for a positive counter comes first, so ticks after the end neither push it
        // below zero nor raise the event again.
        if (m_Left > 0 && --m_Left == 0) EffectStopped.Raise();
    }
    KELVO_IN_GAME_EFFECT_EVENTS

private:
    int m_Left;
};

/// The end of a running mission and the way back to the menu.
class MissionEndTest : public MissionTest {
protected:
    // The end controller is constructed before the game controller, which takes it as an argument.
    // The watches are set before StartMission(), so the lists also catch what is published from
    // the start on.
    void SetUp() override {
        MissionTest::SetUp();
        endController = Manager<EndController>();
        endController->Construct(missionManager, playerManager);
        endController->InitAsync().Forget();
        endController->FadeInSeamlessLoading.Add(this, [this] { ++fades; });
        effects = Manager<EffectAndAnimationManager>();
        pause = Manager<PauseManager>();
        endScreen = managers->AddComponent<GameEndScreen>();
        auto gui = managers->AddComponent<Tarnwick::Core::GUIModule>();
        hudCameraObject = Engine::GameObject::Create("HudCamera");
        controller = Manager<GameController>();
        controller->Construct(player, endController, gui, sounds, managers->AddComponent<PlayerInput>(),
                              hudCameraObject->AddComponent<HudCamera>(), game, timeScaler, effects, pause, endScreen);
        controller->InitAsync().Forget();
        ended = Watch<MissionEndedEvent>();
        processed = Watch<EndGameProcessedEvent>();
        endData = Watch<GameController::MissionEndEventData>();
        StartMission();
    }
    // Publishes the answer as if the server had sent it, for the fixture's own mission; no request
    // is involved.
    void ServerAnswers(bool showEndScreen) {
        auto answer = New<MissionEndedOnServerEvent>();
        answer->mission = mission;
        answer->showEndScreen = showEndScreen;
        core->eventAggregator()->Publish(answer);
    }
    // Only announces the scene by name, nothing is loaded. That is enough because the tests look
    // at the reaction to the event.
    void SceneStarts(const std::string& name) {
        core->eventAggregator()->Publish(New<Tarnwick::Core::SceneInitializedEvent>(name));
    }

    Ref<EndController> endController;
    Ref<EffectAndAnimationManager> effects;
    Ref<PauseManager> pause;
    Ref<GameEndScreen> endScreen;
    Ref<Engine::GameObject> hudCameraObject;
    Ref<GameController> controller;
    std::shared_ptr<std::vector<Ref<MissionEndedEvent>>> ended;
    std::shared_ptr<std::vector<Ref<EndGameProcessedEvent>>> processed;
    std::shared_ptr<std::vector<Ref<GameController::MissionEndEventData>>> endData;
    int fades = 0;
};

TEST_F(MissionEndTest, AMissionEndsOnceAndTellsTheModesWhoWon) {
    std::vector<GameFinishState> told;
    controller->missionEnded.push_back([&told](GameFinishState state) { told.push_back(state); });
    controller->EndGame(GameFinishState::Win, true);
    // The mission is already over, so this second end must be ignored: each list below still holds
    // one entry and the shown state stays Win.
    controller->Forfeit();
    EXPECT_FALSE(controller->isMissionRunning());
    ASSERT_EQ(ended->size(), 1u);
    EXPECT_TRUE(ended->front()->playerWon);
    EXPECT_EQ(ended->front()->mission, mission);
    EXPECT_EQ(endScreen->shownState(), GameFinishState::Win);
    ASSERT_EQ(endData->size(), 1u);
    EXPECT_TRUE(endData->front()->win);
    EXPECT_EQ(told, std::vector<GameFinishState>{GameFinishState::Win});
    EXPECT_EQ(CountLines("Game end Win"), 1u);
}

TEST_F(MissionEndTest, TheSeamlessLoadingWaitsForTheLastEndEffectToBeReadyToFade) {
    auto effect = New<FramesEffect>(4);
    // The second entry is deliberately null. It is reported with one log line and must not keep
    // the loading waiting.
    setting->missionEndEffects()[GameFinishState::Die] = {effect, {}};
    controller->EndGame(GameFinishState::Die, true);
    EXPECT_EQ(CountLines("EndEffect Null effect in Campaign #5"), 1u);
    // Two ticks take the effect from 4 frames to 2, which is above the limit of 1, so no fade may
    // have begun.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames(1);
        effect->Tick();
    }
    EXPECT_EQ(fades, 0) << "still playing";
    // The first tick here leaves 1 frame, so the effect is ready when the second frame runs. The
    // third frame comes after its end and shows that the fade is not raised twice.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        effect->Tick();
    }
    EXPECT_EQ(fades, 1);
}

TEST_F(MissionEndTest, WithoutEffectsTheSeamlessLoadingStartsOneFrameAfterTheEnd) {
    controller->EndGame(GameFinishState::Lost, false);
    // The fade must not be raised from within EndGame() itself, so the counter is still 0 until
    // frames have run.
    EXPECT_EQ(fades, 0);
    RunFrames(2);
    EXPECT_EQ(fades, 1);
}

TEST_F(MissionEndTest, TheEndIsProcessedOnceWhenBothTheAnswerAndTheMenuHaveCome) {
    // Both orders run on the same controllers, so the wait is armed anew in each round and the
    // list is cleared to count that round alone. The rounds also cover both menu scene names.
    for (const bool answerFirst : {true, false}) {
        SCOPED_TRACE(answerFirst ? "answer first" : "menu first");
        processed->clear();
        endController->WaitForEndGameServerResponse(effects);
        if (answerFirst) ServerAnswers(true);
        SceneStarts(answerFirst ? "kelvoMenuScene" : "kelvoMenuSceneOffline");
        // With the answer first, the menu completes the pair and gives 1. With the menu first, the
        // count stays 0 until the answer arrives on the next line.
        EXPECT_EQ(processed->size(), answerFirst ? 1u : 0u);
        if (!answerFirst) ServerAnswers(true);
        EXPECT_EQ(processed->size(), 1u);
        EXPECT_TRUE(playerManager->isDataCheckRunning());
        // Switching to the offline menu afterwards loads a menu scene again: nothing more may follow.
        playerManager->StopDataCheck();
        SceneStarts("kelvoMenuSceneOffline");
        EXPECT_EQ(processed->size(), 1u);
        // The check was stopped just before the scene event, so a second handling of the menu
        // would show here as a running check.
        EXPECT_FALSE(playerManager->isDataCheckRunning());
    }
}

TEST_F(MissionEndTest, OnlyTheAnswerForThisMissionAndOnlyAMenuSceneCount) {
    endController->WaitForEndGameServerResponse(effects);
    SceneStarts("kelvoGameScene");
    auto other = New<MissionEndedOnServerEvent>();
    // The fixture's mission is number 5, so an answer for number 6 must leave the wait as it is.
    other->mission = New<CampaignMission>(6, false);
    core->eventAggregator()->Publish(other);
    ServerAnswers(false);
    // The right answer is in by now, but the game scene did not count as a menu, so the check has
    // to stay off until the next line.
    EXPECT_FALSE(playerManager->isDataCheckRunning());
    SceneStarts("kelvoMenuScene");
    EXPECT_TRUE(playerManager->isDataCheckRunning()) << "the check restarts";
    EXPECT_TRUE(processed->empty()) << "the answer asked for no end screen";
}

}  // namespace
}  // namespace AdsTests
