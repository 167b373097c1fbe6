#pragma once
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The manage screen's settings: whether players join at once or apply. The way shown as chosen is the alliance's
/// own; a change shows once the server took it.
// TODO(alliances): the name and tag, emblem, country, recruitment message, required power, auto-kick and
// dissolve settings.
class AllianceSettingsTab : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<AllianceSettingsTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void OnJoinNow() { SetJoinType(true).Forget(); }
    void OnApply() { SetJoinType(false).Forget(); }
    Engine::Task<> SetJoinType(bool joinNow);

    Engine::Ref<Engine::Button> m_JoinNowButton;
    Engine::Ref<Engine::Button> m_ApplyButton;
    Engine::Ref<Engine::Text> m_JoinTypeText;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    bool m_Busy = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
