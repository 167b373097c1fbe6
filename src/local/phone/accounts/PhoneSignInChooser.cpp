/*
 * Polls the sign-in sheets on each Update and keeps one chooser on screen for the sheet that
 * waits. A click only tells the sheet to choose or cancel and does not close the chooser itself.
 * The next Update finds that the sheet has stopped waiting, destroys the chooser and looks for
 * another sheet.
 */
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

// When several sheets wait at once, the first in the order given to Construct wins and the others
// get their turn after it.
Engine::Ref<IPhoneSignInSheet> PhoneSignInChooser::Choosing() const {
    for (const auto& sheet : m_Sheets)
        if (sheet->choosing()) return sheet;
    return {};
}

void PhoneSignInChooser::Update() {
    // A waiting sheet keeps its chooser, so no other service can displace it. A sign-in replaced
    // by a newer one on the same sheet keeps this chooser as well, and the choice then answers the
    // newer one.
    if (m_Shown && m_Sheet && m_Sheet->choosing()) return;
    // The old chooser has to go before Show overwrites m_Shown, the reference Hide destroys it
    // through.
    if (m_Shown) Hide();
    m_Sheet = Choosing();
    if (m_Sheet) Show();
}

void PhoneSignInChooser::Show() {
    if (!m_ChooserPrefab) throw std::runtime_error("the sign-in chooser has no prefab");
    m_Shown = Engine::Instantiate(*m_ChooserPrefab);
    Engine::Transform* list = m_Shown->transform().Find("Chooser/Identities");
    if (!list) throw std::runtime_error("the sign-in chooser has no Chooser/Identities");
    for (const LocalIdentity& identity : m_Sheet->identities()) AddIdentity(*list, identity);
    if (Engine::Transform* body = m_Shown->transform().Find("Chooser/Body"); body && !m_Sheet->serviceName().empty())
        body->gameObject().GetComponent<Engine::Text>()->SetText("with " + m_Sheet->serviceName() +
                                                                 ", to continue to Kelvo Orvands");
    // Weak, so that the buttons do not keep the service alive; a click after it is gone does
    // nothing.
    Engine::Weak<IPhoneSignInSheet> sheet(m_Sheet);
    for (const char* path : {"Chooser/Cancel", "Chooser/Close"})
        ButtonAt(*m_Shown, path)->onClick.Add(this, [sheet] {
            if (auto waiting = sheet.Lock()) waiting->Cancel();
        });
}

void PhoneSignInChooser::AddIdentity(Engine::Transform& list, const LocalIdentity& identity) {
    auto button = Engine::Instantiate(*m_IdentityButton, &list);
    button->SetName(identity.userId);
    if (Engine::Transform* label = button->transform().Find("Label"))
        label->gameObject().GetComponent<Engine::Text>()->SetText(identity.displayName);
    Engine::Weak<IPhoneSignInSheet> sheet(m_Sheet);
    // The id is captured by value, since the click comes long after this call and its reference
    // parameter have ended.
    button->GetComponent<Engine::Button>()->onClick.Add(this, [sheet, id = identity.userId] {
        if (auto waiting = sheet.Lock()) waiting->Choose(id);
    });
}

void PhoneSignInChooser::Hide() {
    Engine::Destroy(*m_Shown);
    m_Shown.Reset();
}

}  // namespace Kelvo::Local
