#include <filesystem>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneManager.h"

// The scenario step that opens a test scene of the source tree's tests/content in place of the running scenes:
//   sample gui/Window Tour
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

void SampleStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& scene = step.Word(0).text;
    if (scene.empty()) throw Engine::DriveFailure("sample takes a scene of tests/content");
    UseTestContent();
    if (!Engine::SceneManager::Load(scene, Engine::LoadSceneMode::Single))
        throw Engine::DriveFailure("sample: the scene " + scene + " did not load");
    session.Frame();
}

const Engine::DriveStepRegistration g_Step{"sample", "sample SCENE (a scene of tests/content)", SampleStep};

}  // namespace

}  // namespace Kelvo::Sample
