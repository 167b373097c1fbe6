#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The name of the boss the mission's progress follows and how to beat it, over whichever widget of the progress
/// panel shows that boss. It shows itself only for a reporter that names a boss.
class BossCaptionGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BossCaptionGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Show(const Engine::Ref<Engine::Object>& reporter);
    const Engine::Ref<Engine::Text>& nameText() const { return m_Name; }
    const Engine::Ref<Engine::Text>& ruleText() const { return m_Rule; }

private:
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Rule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
