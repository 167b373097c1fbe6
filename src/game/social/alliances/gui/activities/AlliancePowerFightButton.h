#pragma once
#include <string>

#include "game/social/alliances/gui/activities/AllianceActivityLook.h"

namespace Kelvo::Alliances {
class AlliancePowerFightManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance screen's power-fight button's look: while the fight's data loads, its loading part; then the
/// fight's theme and the time until it ends.
class AlliancePowerFightButton : public AllianceActivityLook {
public:
    static void Describe(Engine::Type<AlliancePowerFightButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

private:
    std::string Look() const override;
    void Show(const std::string& look) override;
    const std::type_info& badgeKind() const override;
    std::string EndsIn() const;
    /// The theme's element icon, else its faction's; empty without a theme.
    std::string ThemeIcon() const;

    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_FightPart;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
};

}  // namespace Kelvo
