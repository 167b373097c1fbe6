#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo::Local {

/// A sheet the phone shows above the game: a title, a text and a column of choices; a tap on one reports it.
class PhoneSheet : public Engine::Component {
public:
    using Chosen = std::function<void(size_t choice)>;

    static void Describe(Engine::Type<PhoneSheet>& type);

    void Present(const std::string& title, const std::string& body, const std::vector<std::string>& choices,
                 Chosen chosen);

private:
    void ClearChoices();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Body;
    Engine::Ref<Engine::RectTransform> m_Choices;
    Engine::Ref<Engine::Button> m_ChoiceTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> m_Shown;
};

}  // namespace Kelvo::Local
