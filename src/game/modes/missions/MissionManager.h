#pragma once
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

/// Published just before the game scene is unloaded, so that its managers release what they loaded.
class BeforeGameSceneDestroyed : public Engine::Object {
public:
    static void Describe(Engine::Type<BeforeGameSceneDestroyed>& type) { type.Name("Kelvo::BeforeGameSceneDestroyed"); }
};

/// Chooses the mission to play and swaps the game scene for the menu when it ends.
// TODO(mission): the mission modes select missions and load the game and menu scenes.
class MissionManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MissionManager>& type) {
        type.Name("Kelvo::MissionManager").Base<Tarnwick::Core::GameManager>();
    }

    /// The mission being played; none while no mode has chosen one.
    virtual Engine::Ref<IMission> selectedMission() const { return m_SelectedMission; }
    /// The mission the next game scene plays.
    void SelectMission(Engine::Ref<IMission> mission) { m_SelectedMission = std::move(mission); }
    /// Publishes `BeforeGameSceneDestroyed`; no mode loads a menu scene yet.
    virtual Engine::Task<> DestroyGameSceneAndLoadMenuScene();

private:
    Engine::Ref<IMission> m_SelectedMission;
};

}  // namespace Kelvo
