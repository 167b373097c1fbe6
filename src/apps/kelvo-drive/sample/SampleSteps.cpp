#include <cstdlib>
#include <filesystem>

#include "apps/kelvo-drive/sample/SampleWindows.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/inject/Container.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/scenes/SceneLoader.h"

// The scenario steps of the test scenes: open a scene of the source tree's tests/content in place of the running
// scenes, and stop or restart the game's clock.
//   sample "sample/Window Tour"
//   time-scale 0
//   rows-made at-most 20     (the tour's list made no more row objects than that)
namespace Kelvo::Sample {

namespace {

/// Adds the source tree's test content after the game's own, once.
void UseTestContent() {
    std::vector<std::filesystem::path> roots = Engine::ResourceIndex::roots();
    for (const std::filesystem::path& root : roots) {
        const std::filesystem::path tests = root.parent_path() / "tests" / "content";
        if (root.filename() != "content" || !std::filesystem::is_directory(tests)) continue;
        if (std::ranges::find(roots, tests) != roots.end()) return;
        roots.push_back(tests);
        Engine::ResourceIndex::SetRoots(std::move(roots));
        return;
    }
    throw Engine::DriveFailure("sample: no tests/content beside the game's content");
}

/// The boot setting's scenes go as a single load would take them, once the scenes the framework's loader loaded
/// over them have gone: those may use their managers until then.
void CloseBootScenes(const Tarnwick::Core::SceneLoader& loader) {
    // The loader lives on an object kept across loads; its scene stays.
    const Engine::Scene* kept = loader.gameObject().scene();
    for (const Engine::Ref<Engine::Scene>& scene : std::vector(Engine::SceneManager::loaded()))
        if (scene.get() != kept && std::ranges::find(loader.loaded(), scene) == loader.loaded().end())
            Engine::SceneManager::Unload(*scene);
}

void Switch(Engine::DriveSession& session, Engine::Task<> switching, const std::string& scene) {
    session.WaitUntil([&switching] { return switching.IsDone(); });
    if (!switching.IsSucceeded()) throw Engine::DriveFailure("sample: the scene " + scene + " did not load");
}

void SampleStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& scene = step.Word(0).text;
    if (scene.empty()) throw Engine::DriveFailure("sample takes a scene of tests/content");
    UseTestContent();
    auto loader = Engine::Container::project().Resolve<Tarnwick::Core::SceneLoader>();
    if (!loader) throw Engine::DriveFailure("sample: the framework's scene loader is not running");
    std::vector<std::string> open;
    for (const Engine::Ref<Engine::Scene>& loaded : loader->loaded()) open.push_back(loaded->key());
    // The loader switches, with its events and its managers' start, as the game switches scenes.
    Switch(session, loader->SwitchScenes(std::move(open), {}, false), scene);
    CloseBootScenes(*loader);
    Switch(session, loader->SwitchScenes({}, {scene}, true), scene);
}

void TimeScaleStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& text = step.Word(0).text;
    char* end = nullptr;
    const float scale = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(scale >= 0))
        throw Engine::DriveFailure("time-scale takes a number of 0 or more");
    Engine::Time::SetTimeScale(scale);
}

void RowsMadeStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    char* end = nullptr;
    const std::string& text = step.Word(1).text;
    const long limit = std::strtol(text.c_str(), &end, 10);
    if (step.Word(0).text != "at-most" || text.empty() || *end != '\0')
        throw Engine::DriveFailure("rows-made takes at-most N");
    for (const Engine::Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Engine::Ref<Engine::GameObject>& root : scene->roots())
            if (auto list = root->GetComponentInChildren<SampleListScreen>(true)) {
                if (list->rowsMade() > limit)
                    throw Engine::DriveFailure(
                        fmt::format("the list made {} rows, more than {}", list->rowsMade(), limit));
                return;
            }
    throw Engine::DriveFailure("rows-made: no list of the window tour is loaded");
}

const Engine::DriveStepRegistration g_Steps[] = {
    {"rows-made", "rows-made at-most N (the window tour's list)", RowsMadeStep},
    {"sample", "sample SCENE (a scene of tests/content)", SampleStep},
    {"time-scale", "time-scale N (0 stops the game's clock)", TimeScaleStep},
};

}  // namespace

}  // namespace Kelvo::Sample
