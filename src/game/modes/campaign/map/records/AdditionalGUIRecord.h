#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class AdditionalGUILook;

/// A free text label placed on a district's map, such as the name of a landmark.
class AdditionalGUIRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AdditionalGUIRecord>& type) {
        type.Name("Kelvo::AdditionalGUIRecord").Base<Engine::Component>().Field("m_Text", &AdditionalGUIRecord::m_Text);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }
    void Initialize(const Engine::Ref<AdditionalGUILook>& lookDefinition);

private:
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
