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

class LeaderBoardItemAlliance;
namespace Alliances {
class Alliance;
class AllianceManager;
}  // namespace Alliances

/// A row of an alliance board: the place, the alliance's emblem, name with tag and points, and the player's own
/// alliance lit. The own alliance's row opens the alliance screen, a rival's row the rival's page where the board's
/// server gives its rivals one; each board dresses the place's band its own way.
class AllianceBoardRowGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceBoardRowGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {});

    void BeforeHide();

protected:
    /// Shows `alliance` at `position`; a position below 1 reads as not placed.
    void ShowAlliance(int32_t position, const LeaderBoardItemAlliance& alliance);
    /// The place, or "not placed" below 1.
    void ShowPosition(int32_t position);
    void OnDestroy() override { BeforeHide(); }
    /// Whether the server answers for the rivals of this board as for any alliance.
    virtual bool rivalsHavePages() const { return false; }

    Engine::Ref<Engine::GameObject> m_Gradient;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_PositionBackground;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Text> m_PointsText;

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_CurrentAlliance;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Text> m_NameText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    /// A rival as far as the board knows it, until its page brings the whole record.
    Engine::Ref<Alliances::Alliance> m_Rival;
    bool m_IsOwnAlliance = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
