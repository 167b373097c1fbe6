#pragma once
#include <string_view>

#include "framework/core/scenes/GameManager.h"
#include "framework/gui/module/GUIModule.h"

namespace Tarnwick::Core {
class GUIOverlay;
class GUIScreen;
}  // namespace Tarnwick::Core

namespace Kelvo {

class IMission;
class Menu;
class SeamlessLoadingOverlay;

/// Shows the end screen that fits the mission that has just ended, and lets the cover of the scene swap fade only
/// once that screen is in; the end screens hold their own animations back until then (`canAnimate`).
class EndScreensGuiManager : public Tarnwick::Core::GameManager {
public:
    enum class State : int32_t { None = 0, ShowingEndScreen = 1, HidingOverlay = 2 };

    static void Describe(Engine::Type<EndScreensGuiManager>& type) {
        type.Name("Kelvo::EndScreensGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay = {});

    void ShowEndScreen(const Engine::Ref<IMission>& mission);
    void ShowCampaignScreen();
    bool canAnimate() const { return m_State == State::None; }
    State state() const { return m_State; }
    /// The screen of the last end shown, which the cover waits for.
    const Engine::Ref<Tarnwick::Core::GUIScreen>& showingScreen() const { return m_ShowingScreen; }
    /// Whether a screen is one of the end screens; none is not.
    static bool IsEndScreen(const Tarnwick::Core::GUIScreen* screen);
    /// The class of the end screen that draws a mission.
    static std::string_view GetScreenClass(const IMission* mission);

    void DoUpdate() override;

private:
    void Show(std::string_view screenClass);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Menu> m_Menu;
    // The system menu's cover of the swap back from the game scene.
    Engine::Ref<Tarnwick::Core::GUIOverlay> m_SeamlessLoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIScreen> m_ShowingScreen;
    State m_State = State::None;
};

}  // namespace Kelvo
