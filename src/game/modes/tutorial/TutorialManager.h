#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class SceneLoader;
}

namespace Kelvo {

/// Runs the tutorials. Until the missions exist it has no tutorial mission to start: it opens the game scene,
/// which says so.
// TODO(tutorial): the tutorial mission, its steps and the stories come with the missions.
class TutorialManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<TutorialManager>& type) {
        type.Name("Kelvo::TutorialManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader) { m_SceneLoader = std::move(sceneLoader); }

    void StartTutorialMission();

    // TODO(tutorial): the tutorials' own state; until they exist none runs, so every one counts as done and no
    // special mission flow is under way.
    bool allTutorialsComplete() const { return true; }
    bool isSpecialMissionFlow() const { return false; }
    void EndSpecialMissionFlow() {}

private:
    Engine::Ref<Tarnwick::Core::SceneLoader> m_SceneLoader;
};

}  // namespace Kelvo
