#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "game/mission/runtime/GameFinishState.h"

namespace Kelvo {

/// The end-of-mission screen: it shows how the mission ended, then fades into the seamless loading screen.
// TODO(mission): the screen's window, its skip button and the fade that swaps the game scene for the menu.
class GameEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<GameEndScreen>& type) {
        type.Name("Kelvo::GameEndScreen").Base<Engine::Component>();
    }
    void ShowScreen(GameFinishState state) { m_Shown = state; }
    const std::optional<GameFinishState>& shownState() const { return m_Shown; }

private:
    std::optional<GameFinishState> m_Shown;
};

/// The camera that draws the mission's HUD.
// TODO(mission): the HUD's camera and canvas.
class HudCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<HudCamera>& type) { type.Name("Kelvo::HudCamera").Base<Engine::Component>(); }
    bool renderingEnabled = true;
};

}  // namespace Kelvo
