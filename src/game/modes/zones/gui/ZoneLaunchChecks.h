#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignWindows;
class DialogCache;
class Hero;
class RecommendedPowerManager;
class Wallet;

/// What the zones' mission dialogs ask of a team before a play or a quick win, and the windows they open when it
/// falls short: a leader, the power the mission asks for, and the tickets a quick win costs.
class ZoneLaunchChecks : public Engine::Object {
public:
    using Team = std::vector<Engine::Ref<Hero>>;

    ZoneLaunchChecks(Engine::Ref<Tarnwick::Core::GUIMenu> menu, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                     Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                     Engine::Ref<DialogCache> dialogCache);

    static bool HasLeader(const Team& team) { return !team.empty() && team.front(); }
    /// The team is as strong as the mission asks; otherwise the not-enough-power dialog tells both powers and, when
    /// `offerUpgrade` is set, leads to the team's heroes for upgrading.
    bool HasPower(const Team& team, int32_t teamPower, int32_t requiredPower, bool offerUpgrade) const;
    /// The wallet holds the quick-win tickets; otherwise the places that give them open.
    bool HasTickets(const Wallet* wallet, int32_t price) const;
    /// The warning that the team is below the power the mission asks for; `answer` hears true to play anyway.
    void AskLowPower(const Team& team, int32_t teamPower, int32_t requiredPower,
                     std::function<void(bool)> answer) const;
    /// The warning that the team is below the power the mission recommends; `answer` hears true to play anyway.
    /// Without the dialog the mission plays.
    void AskRecommendedPower(const Team& team, std::function<void(bool)> answer) const;
    /// The team reaches `multiplier` times the mission's power, as the mission recommends.
    static bool HasRecommendedPower(int32_t teamPower, int32_t requiredPower, float multiplier);
    /// Plays at once (`answer` hears true) when the team reaches the recommended power or the player turned that
    /// warning off; otherwise the warning asks first.
    void PlayWhenRecommended(const Team& team, int32_t teamPower, int32_t requiredPower, float multiplier,
                             const RecommendedPowerManager* warnings, std::function<void(bool)> answer) const;

private:
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<CampaignWindows> m_Windows;
    Engine::Ref<DialogCache> m_DialogCache;
};

}  // namespace Kelvo
