#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <string>
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/modes/campaign/dialog/TeamPowerCountUp.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
class Hero;
class Menu;
class ScreenCache;

/// The team's row of a zone's mission dialog: whether the team holds a hero for the class or element the mission asks,
/// the team's power against the power it asks (azure once the recommended power is reached, orange while only the
/// required power is, red below), and the way to a stronger team: the auto-filled one, or the heroes' upgrades
/// once the auto-filled team is in place but too weak. The team's power counts up to its element bonus when a
/// slot flashes.
class ZoneRequirementsGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ZoneRequirementsGui>& type);
    using Team = std::vector<Engine::Ref<Hero>>;

    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache = {},
                   Engine::Optional<Engine::Ref<Menu>> menu = {});

    /// The auto-fill button's handler; the upgrade button shows the hero screen with the team highlighted.
    void Connect(std::function<void()> onAutoFill, std::function<Team()> team);
    /// The team's power; with `counted`, it shows without the bonus and counts up to it after the slots' flash.
    void ShowPower(int32_t power, int32_t bonus, bool counted);
    struct Requirements {
        bool anySlotFilled = false;
        /// The icon beside the team's mark: the class or the element the mission asks for.
        std::string markIcon;
        int32_t teamPower = 0;
        int32_t requiredPower = 0;
        float recommendedMultiplier = 1;
        bool autoFilled = false;
    };
    void ShowRequirements(const Requirements& requirements);
    /// The row for a team as the slots added it up: its power, counted up when a slot flashed, and the
    /// requirements, the team being the auto-filled one when its heroes are exactly those of `autoFill`.
    void ShowTeam(const ZoneTeamSlots::Shown& shown, const Team& team, const Team& autoFill, std::string markIcon,
                  int32_t requiredPower, float recommendedMultiplier);
    void StopCounting();

    bool hasEnoughPower() const { return m_HasEnoughPower; }
    bool hasRecommendedPower() const { return m_HasRecommendedPower; }
    int32_t shownPower() const { return m_Power.shown(); }

private:
    void OnDestroy() override;
    void OnUpgradeClicked();

    Engine::Ref<Engine::Text> m_TeamPower;
    Engine::Ref<Engine::Text> m_RequiredPower;
    Engine::Ref<Engine::Image> m_PowerMark;
    Engine::Ref<Engine::Image> m_TeamMark;
    Engine::Ref<Engine::Image> m_TeamMarkIcon;
    Engine::Ref<Engine::GameObject> m_BestTeamPart;
    Engine::Ref<Engine::Button> m_AutoFillButton;
    Engine::Ref<Engine::Button> m_UpgradeButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Menu> m_Menu;
    std::function<void()> m_OnAutoFill;
    std::function<Team()> m_Team;
    TeamPowerCountUp m_Power;
    bool m_HasEnoughPower = false;
    bool m_HasRecommendedPower = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
