/*
 * Fills one provider's row and passes its button presses on. The row's owner hands over the click
 * callback once through FirstInitialize, and Initialize then binds a provider and its connection
 * state, and can do so again whenever the state changes. Both buttons lead to the same handler,
 * which reads the provider bound at the time of the press. Construct has to come before
 * Initialize, since the texts go through the localization module.
 */
#include "game/menu/profile/accounts/ServiceConnectGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "game/menu/profile/accounts/ProviderGuiPreset.h"

namespace Kelvo {

KELVO_REGISTER(ServiceConnectGuiRecord);

void ServiceConnectGuiRecord::Describe(Engine::Type<ServiceConnectGuiRecord>& type) {
    using T = ServiceConnectGuiRecord;
    // Only the five widget references are described; the provider, the callback and the
    // localization module arrive through the methods below.
    type.Name("Kelvo::ServiceConnectGuiRecord")
        .Base<Engine::Component>()
        .Field("m_ProviderIcon", &T::m_ProviderIcon)
        .Field("m_ProviderText", &T::m_ProviderText)
        .Field("m_ConnectButton", &T::m_ConnectButton)
        .Field("m_AppleButton", &T::m_AppleButton)
        .Field("m_ConnectedText", &T::m_ConnectedText);
}

void ServiceConnectGuiRecord::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
    m_Localization = std::move(localization);
}

// A later call swaps the callback but adds no second handler, so a press still fires once.
void ServiceConnectGuiRecord::FirstInitialize(ConnectClick connectClick) {
    m_ConnectClick = std::move(connectClick);
    if (m_Wired) return;
    m_Wired = true;
    if (m_ConnectButton) m_ConnectButton->onClick.Add(this, &ServiceConnectGuiRecord::OnConnectClicked);
    if (m_AppleButton) m_AppleButton->onClick.Add(this, &ServiceConnectGuiRecord::OnConnectClicked);
}

// Needs a provider. Each widget is checked on its own, so a row laid out without one of them still
// shows the rest.
void ServiceConnectGuiRecord::Initialize(Engine::Ref<Tarnwick::Core::ILoginProvider> provider, bool isConnected) {
    m_Provider = std::move(provider);
    const std::string id = m_Provider->providerId();
    const bool apple = ProviderGuiInfo::IsApple(id);
    if (m_ProviderIcon) {
        m_ProviderIcon->SetSprite(ProviderGuiInfo::GetIconName(id));
        // The size comes from the sprite, so it is set after it.
        m_ProviderIcon->SetNativeSize();
    }
    const std::string name = m_Localization->Localize(ProviderGuiInfo::GetName(id));
    // Apple's row shows the bare localized name; the others put that name into the connect phrase.
    if (m_ProviderText)
        m_ProviderText->SetText(apple ? name : m_Localization->LocalizeFormat("ID_ConnectToProvider", {name}));
    if (m_ConnectedText) m_ConnectedText->SetActive(isConnected);
    // At most one of label and buttons shows: a connected provider leaves just the label, an
    // unconnected Apple just its own button, any other unconnected one just the general button.
    if (m_ConnectButton) m_ConnectButton->gameObject().SetActive(!isConnected && !apple);
    if (m_AppleButton) m_AppleButton->gameObject().SetActive(!isConnected && apple);
}

// A press before both the callback and the provider are set does nothing.
void ServiceConnectGuiRecord::OnConnectClicked() {
    if (m_ConnectClick && m_Provider) m_ConnectClick(m_Provider->providerId());
}

// The handlers were added with this row as their target, so they are taken off before it goes.
void ServiceConnectGuiRecord::OnDestroy() {
    if (m_ConnectButton) m_ConnectButton->onClick.Remove(this, &ServiceConnectGuiRecord::OnConnectClicked);
    if (m_AppleButton) m_AppleButton->onClick.Remove(this, &ServiceConnectGuiRecord::OnConnectClicked);
}

}  // namespace Kelvo
