#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"

namespace Kelvo {

class DialogCache;
class ElementGauge;
class HeroAssemblyOperationManager;
class RewardDialog;

/// One featured hero of the hero-assembly operation: its picture, and the panel of its element and name that leads to
/// its details and, once every gauge was claimed, offers this hero's cards as the grand reward. Once the reward is
/// chosen the panels go, the chosen hero's picture keeps its glow and the others fade.
class HeroAssemblyHeroGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroAssemblyHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> manager,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void Initialize(Engine::Ref<ElementGauge> gauge, HeroAssemblyOperationData::State operationState, bool isCurrent);
    void BeforeHide();
    void OnClaimClicked();
    /// The hero's details: a locked hero's at once, an owned one's once its pictures are on the device.
    void OnHeroClicked();
    const Engine::Ref<Engine::Button>& claimButton() const { return m_ClaimButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> ShowReward(Engine::Ref<GameReward> reward);

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_HeroIcon;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Image> m_ElementIcon;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Button> m_HeroButton;
    Engine::Ref<Engine::GameObject> m_Panel;

    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    RewardDetails m_Details;
    Engine::Ref<ElementGauge> m_ElementGauge;
    HeroBigPicture m_Picture;
};

}  // namespace Kelvo
