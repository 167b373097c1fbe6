/*
 * A component for one element's gauge, filled by its owner and claimed by the player. The owner
 * calls Initialize with a gauge for each redraw and BeforeHide when it is hidden; in between, a
 * tap leads from OnClaimClicked to ShowReward.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ElementGauge;
class HeroAssemblyOperationManager;
class RewardDialog;

/// One element's gauge of the hero-assembly operation: its name and coloured progress with the heroes done of
/// those required; once full, its gold and the claim; once claimed, a check mark.
class HeroAssemblyElementGroupGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroAssemblyElementGroupGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<ElementGauge> gauge, bool showClaimButton);
    // Releases the gauge and leaves the drawing as it is; OnClaimClicked ignores taps until
    // Initialize sets a gauge again.
    void BeforeHide() { m_ElementGauge = nullptr; }
    void OnClaimClicked();
    // May be null, as the button is an optional part of the layout.
    const Engine::Ref<Engine::Button>& claimButton() const { return m_ClaimButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> ShowReward(Engine::Ref<GameReward> reward);
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_ElementName;
    Engine::Ref<Engine::Image> m_HexBackground;
    Engine::Ref<Engine::Image> m_ColorProgress;
    Engine::Ref<Engine::Text> m_BottomText;
    Engine::Ref<Engine::Image> m_ElementIcon;
    // Separate from the button, so a full gauge can show its gold while the claim is withheld.
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Text> m_GoldAmount;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::GameObject> m_CheckIcon;

    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // Null when no menu was given; ShowReward then ends at once.
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    // Null before the first Initialize and after BeforeHide.
    Engine::Ref<ElementGauge> m_ElementGauge;
};

}  // namespace Kelvo
