#include <string>
#include <utility>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

// The scenario step that watches a mission's end come out from under the cover of the scene swap:
//   end screen after cover [SHOT]     the shown end screen holds its presentation back while the cover is up,
//                                     the cover fades away (a picture SHOT is taken half way), and only then does
//                                     the presentation start
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

constexpr float kHalfWay = 0.6f;

Engine::Ref<MissionEndScreenBase> ShownEndScreen() {
    auto endScreens = DriveSteps::FromLoadedScenes<EndScreensGuiManager>();
    if (!endScreens) throw DriveFailure("end screen: the menu is not loaded");
    auto screen = endScreens->showingScreen().As<MissionEndScreenBase>();
    if (!screen || !screen->gameObject().activeInHierarchy())
        throw DriveFailure("end screen: no mission end screen is being shown");
    return screen;
}

/// How much of the cover shows: 0 when it is gone.
float CoverAlpha(const SeamlessLoadingOverlay& cover) {
    if (!cover.gameObject().activeInHierarchy()) return 0;
    const auto group = cover.GetComponent<Engine::CanvasGroup>();
    return group ? group->alpha() : 1;
}

void EndScreenStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "screen" || step.Word(1).text != "after" || step.Word(2).text != "cover")
        throw DriveFailure("end takes: end screen after cover [SHOT]");
    std::string shot = step.words.size() > 3 ? step.Word(3).text : std::string();
    auto cover = DriveSteps::FromLoadedScenes<SeamlessLoadingOverlay>();
    if (!cover) throw DriveFailure("end screen: the system menu has no cover");
    const auto screen = ShownEndScreen();
    if (!screen->waitingForAnimation()) throw DriveFailure("end screen: its presentation has already started");
    if (CoverAlpha(*cover) < 1) throw DriveFailure("end screen: the cover is not whole over the end screen");

    bool fading = false;
    std::string failure;
    const bool presented = session.WaitUntil([&] {
        const float alpha = CoverAlpha(*cover);
        if (!screen->waitingForAnimation()) {
            if (alpha > 0)
                failure = "end screen: the presentation started under the cover";
            else if (!fading)
                failure = "end screen: the cover went without fading";
            return true;
        }
        if (alpha > 0 && alpha < 1) fading = true;
        if (alpha > 0 && alpha <= kHalfWay && !shot.empty()) session.Shot(std::exchange(shot, {}));
        return false;
    });
    if (!presented) throw DriveFailure("end screen: the presentation did not start");
    if (!failure.empty()) throw DriveFailure(failure);
}

const Engine::DriveStepRegistration g_Step{"end", "end screen after cover [SHOT]", EndScreenStep};

}  // namespace

}  // namespace Kelvo
