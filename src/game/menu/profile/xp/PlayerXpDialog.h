#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

class PlayerDetailManager;

/// What the team level is: the level with its experience and how to earn more, or, at the top, a tease of the
/// levels still to come.
class PlayerXpDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<PlayerXpDialog>& type);
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Text> m_LevelHeader;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Slider> m_ProgressBar;
    Engine::Ref<Engine::GameObject> m_DashPattern;
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::GameObject> m_ComingSoonPart;
    Engine::Ref<Engine::Text> m_TeamLevelsText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    /// The texture the icon shows now; empty once it is released.
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
