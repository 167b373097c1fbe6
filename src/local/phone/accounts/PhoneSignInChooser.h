#pragma once
#include "engine/scene/Component.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"

namespace Engine {
class GameObject;
}

namespace Kelvo::Local {

/// Shows the games service's account chooser while a sign-in waits for the player: a button for each local
/// identity, and a cancel button; the close button cancels too.
class PhoneSignInChooser : public Engine::Component {
public:
    static void Describe(Engine::Type<PhoneSignInChooser>& type) {
        type.Name("Kelvo::Local::PhoneSignInChooser")
            .Base<Engine::Component>()
            .Field("chooserPrefab", &PhoneSignInChooser::m_ChooserPrefab)
            .Field("identityButton", &PhoneSignInChooser::m_IdentityButton);
    }
    void Construct(Engine::Ref<PhoneSocialPlatform> platform) { m_Platform = std::move(platform); }

    /// The chooser on the screen; empty while none is shown.
    const Engine::Ref<Engine::GameObject>& shown() const { return m_Shown; }

private:
    void Update() override;
    void Show();
    void Hide();
    void AddIdentity(Engine::Transform& list, const LocalIdentity& identity);

    Engine::Ref<PhoneSocialPlatform> m_Platform;
    Engine::Ref<Engine::GameObject> m_ChooserPrefab;
    Engine::Ref<Engine::GameObject> m_IdentityButton;
    Engine::Ref<Engine::GameObject> m_Shown;
};

}  // namespace Kelvo::Local
