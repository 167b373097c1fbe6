#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One statistic of the hero detail tabs: its value now and, in green, what the next step adds, or a max mark.
class HeroDetailStatGUIRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroDetailStatGUIRecord>& type) {
        type.Name("Kelvo::HeroDetailStatGUIRecord")
            .Base<Engine::Component>()
            .Field("m_StatName", &HeroDetailStatGUIRecord::m_StatName)
            .Field("m_Value", &HeroDetailStatGUIRecord::m_Value)
            .Field("m_UpgradeValue", &HeroDetailStatGUIRecord::m_UpgradeValue)
            .Field("m_Border", &HeroDetailStatGUIRecord::m_Border)
            .Field("m_UpgradePart", &HeroDetailStatGUIRecord::m_UpgradePart)
            .Field("m_MaxPart", &HeroDetailStatGUIRecord::m_MaxPart);
    }

    void Initialize(const std::string& statName, int currentValue, int nextValue, bool isMax);
    /// A multiplier: "x" and at most two decimals.
    void Initialize(const std::string& statName, float currentValue, float nextValue, bool isMax);

private:
    void Show(const std::string& statName, const std::string& value, bool gain, bool isMax, const std::string& upgrade);

    Engine::Ref<Engine::Text> m_StatName;
    Engine::Ref<Engine::Text> m_Value;
    Engine::Ref<Engine::Text> m_UpgradeValue;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::GameObject> m_UpgradePart;
    Engine::Ref<Engine::GameObject> m_MaxPart;
};

}  // namespace Kelvo
