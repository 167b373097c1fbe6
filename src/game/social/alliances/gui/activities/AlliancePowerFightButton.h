#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AlliancePowerFightManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance screen's power-fight button's look: while the fight's data loads, its loading part; then the
/// fight's theme and the time until it ends.
class AlliancePowerFightButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

private:
    void OnEnable() override { m_Shown.clear(); }
    void Update() override;
    /// The countdown as shown: rewritten only when its shown step changes.
    std::string EndsIn() const;
    /// The theme's element icon, else its faction's; empty without a theme.
    std::string ThemeIcon() const;

    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_FightPart;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_Shown;
};

}  // namespace Kelvo
