#pragma once
#include "engine/core/Math.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class ButtonInGame;
class Hud;
class IntroductionControllerEnemy;
class IntroductionControllerNpc;

/// The card of an introduction, over the camera's flight: the title (a new enemy, or the ally of the mission),
/// the group's name and description, and the hint to tap once the card may end. A tap anywhere ends it, and the
/// HUD comes back.
class IntroductionScreen : public Tarnwick::Core::GUIScreen {
public:
    using IntroductionSettings = EnemyIntroductionData::IntroductionSettings;

    static void Describe(Engine::Type<IntroductionScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Hud>> hud,
                   Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyController,
                   Engine::Optional<Engine::Ref<IntroductionControllerNpc>> npcController);

    /// Fills the card for the group and shows it, the hint hidden.
    void Present(const Engine::Ref<IntroductionSettings>& group);
    void ShowTapToContinue();
    void OnTapped();
    /// The title's text id for the group.
    static const char* TitleId(const IntroductionSettings& group);

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void ShowHud();
    std::string Localized(const std::string& id) const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Image> m_Frame;
    Engine::Ref<Engine::GameObject> m_TapHint;
    Engine::Ref<ButtonInGame> m_TapArea;
    Engine::Color m_EnemyColour{0.99f, 0.91f, 0.01f, 1};
    Engine::Color m_FriendColour{0.25f, 1, 0.99f, 1};
    Engine::Ref<Hud> m_Hud;
    Engine::Ref<IntroductionControllerEnemy> m_EnemyController;
    Engine::Ref<IntroductionControllerNpc> m_NpcController;
};

}  // namespace Kelvo
