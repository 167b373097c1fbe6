#pragma once
#include "engine/core/Math.h"
#include "game/menu/tutorial/menu/MenuTutorialWithFlag.h"

namespace Tarnwick::Core {
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDialog;
class CampaignQuickPlayEndScreen;
class GuiTutorialOverlays;
class PlayerLevelUpDialog;

/// What the quick-win lessons share: the mission dialog's quick-win button, shown as free and pressed on the
/// player's tap, and the quick-play end screen it leads to.
class MenuTutorialQuickWinBase : public MenuTutorialWithFlag {
public:
    static void Describe(Engine::Type<MenuTutorialQuickWinBase>& type) {
        type.Name("Kelvo::MenuTutorialQuickWinBase").Base<MenuTutorialWithFlag>();
    }

protected:
    /// Where the guide speaks on the quick-play end screen: over its header, clear of the stars and of the rewards
    /// the wins brought, which the player is to see.
    static constexpr Engine::Vector2 kQuickPlayEndTextPosition{0.5f, 0.85f};

    /// Lights and frames the quick-win button with the guide's line below it, over the team, so that the line
    /// hides none of the button; shows it free, and presses it on the tap.
    Engine::Task<> QuickWinButtonAsync(Engine::Ref<CampaignDialog> dialog, Engine::Ref<GuiTutorialOverlays> overlays,
                                       std::string textId);
    /// Holds every touch until the quick-play end screen stands still, then the level-up interlude if its dialog
    /// is up; the end screen, or none when the lesson stopped first.
    Engine::Task<Engine::Ref<CampaignQuickPlayEndScreen>> UntilQuickPlayEndScreenAsync(
        Engine::Ref<Tarnwick::Core::GUIModule> gui, Engine::Ref<GuiTutorialOverlays> overlays,
        Engine::Ref<PlayerLevelUpDialog> levelUp);
};

}  // namespace Kelvo
