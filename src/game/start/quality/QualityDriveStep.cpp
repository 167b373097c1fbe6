#include <cmath>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsQuality.h"
#include "game/start/quality/PerformanceManager.h"

// The scenario steps that read the graphics quality the game chose:
//   quality is LEVEL [reduced]     the level (Shitty, Lowest, Low, Good, Best) is in force, and the renderer draws
//                                  by it; with "reduced" the 3D picture is drawn at a part of the window, whose
//                                  size stays the same
//   quality note                   remembers the level in force, which the device rules chose for this machine,
//                                  and the window's size
//   quality is noted|below-noted   the level is the one noted, or the one below it; once a level is noted, every
//                                  read also checks that the window kept its size
//   quality scale N                within half a minute of game time, the frame-rate watchdog has the running
//                                  mission's 3D picture drawn at N of the window's size
//   quality set LEVEL              applies the level as if the machine's history had chosen it
namespace Kelvo {

namespace {

using Engine::DriveFailure;

constexpr const char* kUsage =
    "quality is LEVEL|noted|below-noted [reduced] | quality note | quality scale N | quality set LEVEL";

std::string LevelName(Quality quality) { return Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(quality)); }

/// The level a step names, by name or by the noted one; the restart between noting and reading keeps it.
std::string ExpectedLevel(const std::string& word, const std::optional<Quality>& noted) {
    if (word != "noted" && word != "below-noted") return word;
    if (!noted) throw DriveFailure("quality: no level was noted");
    if (word == "noted") return LevelName(*noted);
    if (*noted == Quality::Shitty) throw DriveFailure("quality: nothing is below the noted Shitty");
    return LevelName(static_cast<Quality>(static_cast<int>(*noted) - 1));
}

void CheckScale(Engine::DriveSession& session, const std::string& word) {
    float wanted = 0;
    try {
        wanted = std::stof(word);
    } catch (const std::exception&) {
        throw DriveFailure("quality scale: not a share of the window: " + word);
    }
    const auto reached = [wanted] {
        return std::abs(Engine::FramePostEffects::current().dynamicScale - wanted) < 0.005f;
    };
    if (!session.WaitUntil(reached, 30))
        throw DriveFailure(fmt::format("quality scale: the 3D picture stays at {:.2f}, not {}",
                                       Engine::FramePostEffects::current().dynamicScale, word));
}

void SetLevel(PerformanceManager& manager, const std::string& name) {
    for (int level = static_cast<int>(Quality::Shitty); level <= static_cast<int>(Quality::Best); ++level)
        if (LevelName(static_cast<Quality>(level)) == name) return manager.SetQuality(static_cast<Quality>(level));
    throw DriveFailure("quality set: no level " + name);
}

void QualityStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() == 2 && step.Word(0).text == "scale") return CheckScale(session, step.Word(1).text);
    static std::optional<Quality> noted;
    static Engine::Vector2Int notedWindow{0, 0};
    auto manager = Engine::DriveSteps::FromLoadedScenes<PerformanceManager>();
    if (!manager) throw DriveFailure("quality: no performance manager is loaded");
    if (step.words.size() == 2 && step.Word(0).text == "set") return SetLevel(*manager, step.Word(1).text);
    if (step.words.size() == 1 && step.Word(0).text == "note") {
        noted = manager->quality();
        notedWindow = session.app().window().DrawableSize();
        return;
    }
    const bool reduced = step.words.size() == 3 && step.Word(2).text == "reduced";
    if (step.Word(0).text != "is" || step.Word(1).text.empty() || (step.words.size() == 3 && !reduced) ||
        step.words.size() > 3)
        throw DriveFailure(kUsage);
    const std::string expected = ExpectedLevel(step.Word(1).text, noted);
    const std::string level = LevelName(manager->quality());
    const Engine::GraphicsQuality& drawn = Engine::GraphicsQuality::current();
    const Engine::Vector2Int window = session.app().window().DrawableSize();
    const std::string state =
        fmt::format("the quality is {} (renderer level {}, 3D picture at {:.2f} of a {}x{} window)", level, drawn.level,
                    drawn.resolutionScale, window.x, window.y);
    if (level != expected || drawn.level != static_cast<int>(manager->quality())) throw DriveFailure(state);
    if (reduced && !(drawn.resolutionScale < 1)) throw DriveFailure(state + ": the picture is not reduced");
    if (noted && (window.x != notedWindow.x || window.y != notedWindow.y))
        throw DriveFailure(fmt::format("{}: the window was {}x{}", state, notedWindow.x, notedWindow.y));
}

const Engine::DriveStepRegistration g_Step{"quality", kUsage, QualityStep};

}  // namespace

}  // namespace Kelvo
