#pragma once
#include <functional>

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

/// A found alliance in the search list: its emblem, its name and tag, its members out of the room its level gives, the
/// power it asks of a newcomer, and the button that joins or applies. A tap elsewhere on the record opens the
/// alliance's page, where one is given; the page's header is a record without buttons.
class AllianceRecordGui : public Engine::Component {
public:
    using Joined = std::function<void(Engine::Ref<Alliances::Alliance>)>;

    static void Describe(Engine::Type<AllianceRecordGui>& type);
    void Bind(Engine::Ref<Alliances::Alliance> alliance, Joined joined, Joined opened = {});

private:
    void Awake() override;

    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Members;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::Button> m_JoinButton;
    Engine::Ref<Engine::Button> m_OpenButton;
    Engine::Ref<Alliances::Alliance> m_Alliance;
    Joined m_Joined;
    Joined m_Opened;
};

}  // namespace Kelvo
