/*
 * Fills the sheet with a title, a text and a copy of the template button per choice. Present can
 * be called again on the same sheet: it replaces the earlier copies, and a tap hands the
 * zero-based index to the callback given with them.
 */
#include "local/phone/PhoneSheet.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneSheet);

void PhoneSheet::Describe(Engine::Type<PhoneSheet>& type) {
    type.Name("Kelvo::Local::PhoneSheet")
        .Base<Engine::Component>()
        .Field("title", &PhoneSheet::m_Title)
        .Field("body", &PhoneSheet::m_Body)
        .Field("choices", &PhoneSheet::m_Choices)
        .Field("choiceTemplate", &PhoneSheet::m_ChoiceTemplate);
}

void PhoneSheet::Present(const std::string& title, const std::string& body, const std::vector<std::string>& choices,
                         Chosen chosen) {
    m_Title->SetText(title);
    m_Body->SetText(body);
    // Without this the column would keep the previous buttons, still bound to the previous
    // callback.
    ClearChoices();
    for (size_t index = 0; index < choices.size(); ++index) {
        auto copy = Engine::Instantiate(m_ChoiceTemplate->gameObject(), &m_Choices->transform());
        copy->SetActive(true);
        copy->GetComponentInChildren<Engine::Text>()->SetText(choices[index]);
        // Captured by value because the tap comes after Present has returned; of two choices, the
        // second reports 1.
        copy->GetComponent<Engine::Button>()->onClick.Add(this, [chosen, index] { chosen(index); });
        m_Shown.push_back(copy);
    }
}

void PhoneSheet::ClearChoices() {
    for (const auto& shown : m_Shown) Engine::Destroy(*shown);
    m_Shown.clear();
}

}  // namespace Kelvo::Local
