#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class Image;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateInfoDialog;
class CratesManager;
class DialogCache;
class EventCycleManager;
class PrimaryEventCycle;

/// The faction month's crate under the rules of its events and under its store: the faction's card and icon, the
/// heroes it gives and how long it is offered. The details open the crate's information.
class EventCrateBannerGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventCrateBannerGui>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    /// Fills the banner from the running primary cycle; without one it stays as it is.
    void Initialize();
    void UpdateTime(int32_t seconds, bool forced);
    /// The crate of the cycle's faction; a faction without a crate opens nothing.
    void OnDetailsClicked();
    /// The heroes the month's crate gives, its faction's icon, the faction's card behind the crate and the sparks in
    /// the faction's colour, wherever the crate is offered; a missing part is left out.
    static void ShowFaction(const PrimaryEventCycle& cycle, const Tarnwick::Core::LocalizationModule* localization,
                            Engine::Text* getHeroesText, Engine::Image* factionIcon, Engine::Image* crateImage,
                            Engine::UiParticles* sparks);

private:
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> m_DetailsButton;
    Engine::Ref<Engine::UiParticles> m_LeftParticle;
    Engine::Ref<Engine::Text> m_GetHeroesText;
    Engine::Ref<Engine::Text> m_EndTimeText;
    Engine::Ref<Engine::Image> m_CrateFactionImage;
    Engine::Ref<Engine::Image> m_ButtonFactionImage;

    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<PrimaryEventCycle> m_Cycle;
    CountdownText m_ShownTime;
    bool m_Connected = false;
};

}  // namespace Kelvo
