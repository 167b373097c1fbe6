#include "local/phone/accounts/PhoneSignInChooser.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneSignInChooser);

namespace {

Engine::Ref<Engine::Button> ButtonAt(Engine::GameObject& root, std::string_view path) {
    Engine::Transform* found = root.transform().Find(path);
    if (!found) throw std::runtime_error("the sign-in chooser has no " + std::string(path));
    return found->gameObject().GetComponent<Engine::Button>();
}

}  // namespace

Engine::Ref<PhoneSocialPlatform> PhoneSignInChooser::Choosing() const {
    for (const auto& platform : m_Platforms)
        if (platform->choosing()) return platform;
    return {};
}

void PhoneSignInChooser::Update() {
    if (m_Shown && m_Platform && m_Platform->choosing()) return;
    if (m_Shown) Hide();
    m_Platform = Choosing();
    if (m_Platform) Show();
}

void PhoneSignInChooser::Show() {
    if (!m_ChooserPrefab) throw std::runtime_error("the sign-in chooser has no prefab");
    m_Shown = Engine::Instantiate(*m_ChooserPrefab);
    Engine::Transform* list = m_Shown->transform().Find("Chooser/Identities");
    if (!list) throw std::runtime_error("the sign-in chooser has no Chooser/Identities");
    for (const LocalIdentity& identity : m_Platform->identities()) AddIdentity(*list, identity);
    if (Engine::Transform* body = m_Shown->transform().Find("Chooser/Body"); body && !m_Platform->serviceName().empty())
        body->gameObject().GetComponent<Engine::Text>()->SetText("with " + m_Platform->serviceName() +
                                                                 ", to continue to Kelvo Orvands");
    Engine::Weak<PhoneSocialPlatform> platform(m_Platform);
    for (const char* path : {"Chooser/Cancel", "Chooser/Close"})
        ButtonAt(*m_Shown, path)->onClick.Add(this, [platform] {
            if (auto games = platform.Lock()) games->Cancel();
        });
}

void PhoneSignInChooser::AddIdentity(Engine::Transform& list, const LocalIdentity& identity) {
    auto button = Engine::Instantiate(*m_IdentityButton, &list);
    button->SetName(identity.userId);
    if (Engine::Transform* label = button->transform().Find("Label"))
        label->gameObject().GetComponent<Engine::Text>()->SetText(identity.displayName);
    Engine::Weak<PhoneSocialPlatform> platform(m_Platform);
    button->GetComponent<Engine::Button>()->onClick.Add(this, [platform, id = identity.userId] {
        if (auto games = platform.Lock()) games->Choose(id);
    });
}

void PhoneSignInChooser::Hide() {
    Engine::Destroy(*m_Shown);
    m_Shown.Reset();
}

}  // namespace Kelvo::Local
