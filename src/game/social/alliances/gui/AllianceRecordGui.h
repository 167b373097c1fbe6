#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo::Alliances {
class Alliance;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// A found alliance in the search list: its emblem and flag, its name and tag, its level, its members out of the room
/// its level gives (in red when full), its members' power, whether the player would join at once or apply, its
/// recruitment message, and the button that joins or applies. A tap elsewhere on the record opens the alliance's
/// page, where one is given; the page's header is a record without buttons.
class AllianceRecordGui : public Engine::Component {
public:
    using Joined = std::function<void(Engine::Ref<Alliances::Alliance>)>;

    static void Describe(Engine::Type<AllianceRecordGui>& type);
    void Bind(Engine::Ref<Alliances::Alliance> alliance, Joined joined, Joined opened = {});
    /// The join label: green when the player is strong enough to join at once, else the application's red; the
    /// button joins or applies as the label says.
    void ShowJoinType(bool joinsAtOnce, const std::string& label, const std::string& button);

private:
    void Awake() override;
    void ShowMembers();

    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Members;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::Image> m_Country;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_JoinType;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_JoinButton;
    Engine::Ref<Engine::Text> m_JoinButtonText;
    Engine::Ref<Engine::Button> m_OpenButton;
    Engine::Ref<Alliances::Alliance> m_Alliance;
    Joined m_Joined;
    Joined m_Opened;
};

}  // namespace Kelvo
