#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PowerFightLeaderBoardAlliance;

namespace Alliances {
class PowerFightRank;
}

/// One alliance of a power-fight board: the place on its rank's plate, the alliance's emblem, name with tag and
/// points, the rank's rim and gradient, and the player's own alliance lit. The own alliance's row opens the
/// alliance's page.
class PowerFightAllianceLeaderBoardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerFightAllianceLeaderBoardRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// `rank` is the rank of the place; none leaves the look as it is.
    void Initialize(int32_t position, const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                    const Engine::Ref<Alliances::PowerFightRank>& rank);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Gradient;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::GameObject> m_CurrentAlliance;
    Engine::Ref<Engine::Image> m_PositionBackground;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_PointsText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    bool m_IsOwnAlliance = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
