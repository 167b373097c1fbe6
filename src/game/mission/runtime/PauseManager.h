#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// Whether the mission is paused.
// TODO(mission): the pause screen and the automatic pause when the game loses focus.
class PauseManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PauseManager>& type) {
        type.Name("Kelvo::PauseManager").Base<Tarnwick::Core::GameManager>();
    }
    void SetPause(bool pause) {
        if (pause == m_Paused) return;
        m_Paused = pause;
        PauseChanged.Raise(pause);
    }
    bool isPaused() const { return m_Paused; }

    Engine::Event<bool> PauseChanged;

private:
    bool m_Paused = false;
};

}  // namespace Kelvo
