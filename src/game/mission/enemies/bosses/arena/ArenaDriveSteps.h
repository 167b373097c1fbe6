#pragma once

namespace Engine {
class DriveSession;
struct ScenarioStep;
}  // namespace Engine

namespace Kelvo {

/// The scenario steps that read an arena run and its boss, and a protected spawner's bubble, as a player sees
/// them on the HUD, and that kill what a player's shots would.
struct ArenaDriveSteps {
    /// `arena wave N`, `arena clear`, `arena boss`, `arena kill boss`, `arena deaths N`, `boss bubble N`,
    /// `boss open`.
    static void Run(Engine::DriveSession& session, const Engine::ScenarioStep& step);
};

}  // namespace Kelvo
