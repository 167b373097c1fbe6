#pragma once
#include "game/menu/dialogs/RequirementDialog.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class HeroManager;
class PlayerDetailManager;

/// A nanobot would lift the hero past the player's level: the player's level, and the way to the daily tasks that
/// raise it. For a hero at its top level there is nothing to gain and no way out but closing.
class InsufficientPlayerLevelDialog : public RequirementDialog {
public:
    static constexpr const char* kTexture = "kelvo-menu-player-level-big";

    static void Describe(Engine::Type<InsufficientPlayerLevelDialog>& type);
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager, Engine::Ref<HeroManager> heroManager);

    void OnOpenDailyTasksClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_OpenDailyTasksButton;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo
