#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "local/phone/accounts/IPhoneSignInSheet.h"

namespace Engine {
class GameObject;
}

namespace Kelvo::Local {

/// Shows a phone service's account chooser while its sign-in waits for the player: a button for each local
/// identity, and a cancel button; the close button cancels too. One chooser serves every service, one at a time.
class PhoneSignInChooser : public Engine::Component {
public:
    static void Describe(Engine::Type<PhoneSignInChooser>& type) {
        type.Name("Kelvo::Local::PhoneSignInChooser")
            .Base<Engine::Component>()
            .Field("chooserPrefab", &PhoneSignInChooser::m_ChooserPrefab)
            .Field("identityButton", &PhoneSignInChooser::m_IdentityButton);
    }
    void Construct(std::vector<Engine::Ref<IPhoneSignInSheet>> sheets) { m_Sheets = std::move(sheets); }

    /// The chooser on the screen; empty while none is shown.
    const Engine::Ref<Engine::GameObject>& shown() const { return m_Shown; }

private:
    void Update() override;
    void Show();
    void Hide();
    void AddIdentity(Engine::Transform& list, const LocalIdentity& identity);

    Engine::Ref<IPhoneSignInSheet> Choosing() const;

    std::vector<Engine::Ref<IPhoneSignInSheet>> m_Sheets;
    /// The service whose chooser is shown.
    Engine::Ref<IPhoneSignInSheet> m_Sheet;
    Engine::Ref<Engine::GameObject> m_ChooserPrefab;
    Engine::Ref<Engine::GameObject> m_IdentityButton;
    Engine::Ref<Engine::GameObject> m_Shown;
};

}  // namespace Kelvo::Local
