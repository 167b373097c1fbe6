#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class FirebaseAccount;
}

namespace Kelvo {

class AccountLook;

/// The accounts dialog's record of the signed-in account: its profile, a warning while it is only a guest's,
/// and the label that marks it active.
class AccountGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AccountGuiRecord>& type);

    /// The gap between the name and the guest warning that follows it on its line.
    static constexpr float kWarningGap = 20.f;

    void Initialize(const Tarnwick::Core::FirebaseAccount& account, bool isActiveAccount);

private:
    void PlaceWarning();

    Engine::Ref<AccountLook> m_Look;
    Engine::Ref<Engine::RectTransform> m_UnprotectedText;
    Engine::Ref<Engine::GameObject> m_ActiveText;
};

}  // namespace Kelvo
