#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class IAlliancePlayer;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// A member in an alliance's list: the name (the player's own line reads "You"), the level, the rank in its colour
/// and the member's power; for a member of the player's own alliance also whether they are online or how long ago
/// they were. A tap opens the member's card. Without a member it is a free place, which cannot be tapped.
class AllianceMemberGuiRecord : public Engine::Component {
public:
    using Click = std::function<void(Engine::Ref<Alliances::IAlliancePlayer>)>;

    /// From three days away on, a member's absence shows in red.
    static constexpr int32_t kLongAbsenceSeconds = 259200;

    static void Describe(Engine::Type<AllianceMemberGuiRecord>& type);
    /// `ownAllianceId` is the player's alliance: its members show when they were last online.
    void Bind(Engine::Ref<Alliances::IAlliancePlayer> member, const Tarnwick::Core::LocalizationModule& localization,
              Click click, const std::string& ownAllianceId = {});
    /// Lets the member and the click go, before the record returns to its pool.
    void BeforeHide();

private:
    void OnDestroy() override;
    void OnClick();
    void ShowMember(const Tarnwick::Core::LocalizationModule& localization, const std::string& ownAllianceId);
    void ShowEmptyPlace();
    void ShowPortrait();
    void ShowAbsence(const Tarnwick::Core::LocalizationModule& localization, bool sameAlliance);

    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Rank;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::GameObject> m_PowerIcon;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::GameObject> m_EmptyPart;
    Engine::Ref<Engine::GameObject> m_MemberPart;
    Engine::Ref<Engine::GameObject> m_CurrentPlayer;
    Engine::Ref<Engine::GameObject> m_Online;
    Engine::Ref<Engine::Text> m_LastOnline;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_Portrait;
    Engine::Ref<Alliances::IAlliancePlayer> m_Member;
    Click m_Click;
    bool m_Connected = false;
};

}  // namespace Kelvo
