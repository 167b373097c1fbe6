/*
 * Declares the component that draws one tier of a regular event. Its services come in through
 * Construct and the event through Initialize. The drawing methods take the tier as a parameter, so
 * the class stores the event but no tier of its own.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/presets/KelvoColors.h"

namespace Engine {
// Forward declarations are enough because the header holds these types only behind Ref or takes
// them by reference; code that calls their members needs the full headers.
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventTierRewardsDialog;
class RewardSwitcherGui;
namespace RegularEvents {
class EventTier;
class RegularEvent;
}  // namespace RegularEvents

/// The tier part of the event dialog: the tier the event shows, the points towards it, and either its claim
/// button or a button to the list of every tier, beside a preview of the tier's rewards.
class EventTierProgressGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventTierProgressGui>& type);
    // Localization is required, while the GUI module and the menu are optional, so code that uses
    // either has to cope with its absence.
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<RegularEvents::RegularEvent> event);

private:
    void OnDisable() override;
    // The claimable flag and the badge sprite arrive beside the tier, so the choice of both lies
    // with the caller.
    void ShowTier(const RegularEvents::EventTier& tier, bool claimable, const std::string& badgeSprite);
    // The default colour is a call to KelvoColors::azure(), which is why this header includes
    // KelvoColors.h.
    void SetRightSide(const RegularEvents::EventTier& tier, const std::string& titleId, float alpha,
                      Engine::Color color = KelvoColors::azure());
    void ShowLowContributionSide(const RegularEvents::EventTier& tier, bool ended, float alpha);
    void OnRewardsClicked();
    void OnClaimClicked();

    Engine::Ref<Engine::Text> m_TypeTitle;
    Engine::Ref<Engine::Image> m_TierBadge;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Button> m_RewardsButton;
    Engine::Ref<Engine::Image> m_RewardsButtonIcon;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<RewardSwitcherGui> m_RewardSwitcher;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<EventTierRewardsDialog>> m_TierRewardsDialog;
    Engine::Ref<RegularEvents::RegularEvent> m_Event;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
