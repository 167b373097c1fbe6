#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class JoinRequest;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// One application on the join-requests tab: the applicant's VIP level, portrait, level, name and power, the time
/// left before it runs out, and the buttons that decline and accept it. Accept waits while the alliance is full; the
/// portrait opens the applicant's profile.
class JoinRequestGuiRecord : public Engine::Component {
public:
    using Answer = std::function<void(Engine::Ref<Alliances::JoinRequest>)>;
    static void Describe(Engine::Type<JoinRequestGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void Initialize(Engine::Ref<Alliances::JoinRequest> request, bool canAccept, Answer declineClick,
                    Answer acceptClick);
    /// Writes the time left when its step (seconds within the hour, minutes within the day, hours beyond) moved.
    void SetTime(int64_t seconds, bool forced);
    void BeforeHide();
    /// The step the expiry text is written in for that many seconds.
    static int64_t TimeStep(int64_t seconds);

private:
    void Update() override;
    void OnDestroy() override;
    void OnDecline();
    void OnAccept();
    /// The applicant's profile.
    void OnPlayer();

    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_Portrait;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Expiry;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::Button> m_DeclineButton;
    Engine::Ref<Engine::Button> m_AcceptButton;
    Engine::Ref<Engine::Button> m_PlayerButton;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Alliances::JoinRequest> m_Request;
    Answer m_DeclineClick;
    Answer m_AcceptClick;
    bool m_Connected = false;
    int64_t m_ShownStep = -1;
};

}  // namespace Kelvo
