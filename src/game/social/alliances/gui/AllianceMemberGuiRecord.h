#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class IAlliancePlayer;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// A member in the alliance screen's list: the name (the player's own line reads "You"), the level, the rank in
/// its colour and the member's power. A tap opens the member's card.
class AllianceMemberGuiRecord : public Engine::Component {
public:
    using Click = std::function<void(Engine::Ref<Alliances::IAlliancePlayer>)>;

    static void Describe(Engine::Type<AllianceMemberGuiRecord>& type);
    void Bind(Engine::Ref<Alliances::IAlliancePlayer> member, const Tarnwick::Core::LocalizationModule& localization,
              Click click);

private:
    void OnDestroy() override;
    void OnClick();

    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Rank;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::GameObject> m_PowerIcon;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Alliances::IAlliancePlayer> m_Member;
    Click m_Click;
    bool m_Connected = false;
};

}  // namespace Kelvo
