#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsQuality.h"
#include "game/start/quality/PerformanceManager.h"

// The scenario step that reads the graphics quality the game chose:
//   quality is LEVEL [reduced]     the level (Shitty, Lowest, Low, Good, Best) is in force, and the renderer draws
//                                  by it; with "reduced" the 3D picture is drawn at a part of the window, whose
//                                  size stays the same
namespace Kelvo {

namespace {

void QualityStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    using Engine::DriveFailure;
    const bool reduced = step.words.size() == 3 && step.Word(2).text == "reduced";
    if (step.Word(0).text != "is" || step.Word(1).text.empty() || (step.words.size() == 3 && !reduced) ||
        step.words.size() > 3)
        throw DriveFailure("quality is LEVEL [reduced]");
    auto manager = Engine::DriveSteps::FromLoadedScenes<PerformanceManager>();
    if (!manager) throw DriveFailure("quality: no performance manager is loaded");
    const std::string level = Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(manager->quality()));
    const Engine::GraphicsQuality& drawn = Engine::GraphicsQuality::current();
    const Engine::Vector2Int window = session.app().window().DrawableSize();
    const std::string state =
        fmt::format("the quality is {} (renderer level {}, 3D picture at {:.2f} of a {}x{} window)", level, drawn.level,
                    drawn.resolutionScale, window.x, window.y);
    if (level != step.Word(1).text || drawn.level != static_cast<int>(manager->quality())) throw DriveFailure(state);
    if (reduced && !(drawn.resolutionScale < 1)) throw DriveFailure(state + ": the picture is not reduced");
}

const Engine::DriveStepRegistration g_Step{"quality", "quality is LEVEL [reduced]", QualityStep};

}  // namespace

}  // namespace Kelvo
