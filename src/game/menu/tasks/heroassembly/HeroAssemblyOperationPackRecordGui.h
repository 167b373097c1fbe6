#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"
#include "game/menu/heroes/textures/HeroCarousel.h"

namespace Kelvo {

class Hero;
class HeroAssemblyDialog;
class HeroAssemblyElementGroupGui;
class HeroAssemblyOperationManager;

/// The hero-assembly operation on the operations tab: its five gauges without their claims, its featured heroes
/// in turn, each faded in and out, and its end time. A touch opens the operation's dialog.
class HeroAssemblyOperationPackRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroAssemblyOperationPackRecordGui>& type);
    void Construct(Engine::Ref<HeroAssemblyOperationManager> manager,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize();
    void BeforeHide();
    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void StartHeroSwitching(std::vector<Engine::Ref<Hero>> heroes);
    void StopHeroSwitching() { m_Carousel.Stop(); }
    void WriteTime(bool forced);
    Engine::Task<> ShowDialogAsync();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::CanvasGroup> m_HeroCanvasGroup;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_ExpireTimePart;
    Engine::Ref<Engine::Text> m_ExpireTime;
    std::vector<Engine::Ref<HeroAssemblyElementGroupGui>> m_Elements;

    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroAssemblyDialog>> m_HeroAssemblyDialog;
    bool m_HasTime = false;
    int64_t m_ShownTime = -1;
    /// Each hero fades in over 0.3 s, stays, fades out over 0.3 s from 1.5 s on, and gives way to the next.
    HeroCarousel m_Carousel{{1.5, false}};
};

}  // namespace Kelvo
