/*
 * Declares the banner as a widget its owner drives by hand: FirstInitialize once for the click
 * handler, then Initialize for a show and BeforeHide at its end. Update and OnDestroy come from
 * the base class and work on whatever cycle the last Initialize stored.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/events/cycles/EventCycleBannerGui.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace DataPresets {
class SecondaryEventCyclePreset;
}
class EventCycleManager;
class SecondaryEventCycle;
class SecondaryEventCycleDialog;

/// The seasonal cycle's banner on the events screen: the theme's picture over its glow, white dots and the theme's
/// own sprites drifting over it, its name, its token and the time left; the details open the season's dialog.
class SecondaryEventCycleBannerGui : public EventCycleBannerGui {
public:
    static void Describe(Engine::Type<SecondaryEventCycleBannerGui>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    // Can be called again while the banner is shown: the texts and materials are set anew, but the
    // loader's signal is connected only once.
    void Initialize();
    /// Whether the last fill found a running secondary cycle.
    bool hasCycle() const { return static_cast<bool>(m_SecondaryCycle); }
    // Keeps m_SecondaryCycle, so hasCycle() gives the same answer after a hide until the next
    // Initialize.
    void BeforeHide();
    void OnDetailsClicked();
    void OnTextureReadyToShow(std::string textureId);

private:
    void Update() override;
    void OnDestroy() override;
    void ShowPicture();
    void ApplyMaterials(const DataPresets::SecondaryEventCyclePreset& preset);
    // Gives an empty string while there is no cycle.
    std::string PictureId() const;

    Engine::Ref<Engine::Button> m_DetailsButton;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_ImageGlow;
    Engine::Ref<Engine::UiParticles> m_WhiteParticle;
    Engine::Ref<Engine::UiParticles> m_ThemeParticle;
    Engine::Ref<Engine::RawImage> m_EventImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_EventCycleName;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<Engine::Image> m_TokenIcon;

    // Optional in Construct, like the localization, the textures loader and the menu, so each of
    // these is tested before use.
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::GUIReference<SecondaryEventCycleDialog>> m_SecondaryEventCycleDialog;
    // Replaced on each Initialize, also by null when no cycle runs; Update and the texture handler
    // test it first.
    Engine::Ref<SecondaryEventCycle> m_SecondaryCycle;
    CountdownText m_SecondaryShownTime;
    // Passed to every SetRemoteTexture call of this banner, at the show and at the hide, so it has
    // to stay one and the same string.
    std::string m_LoadedTexture;
    // True exactly while OnTextureReadyToShow is connected to the loader.
    bool m_ConnectedEvents = false;
    // Set together with adding the click handler, not merely by calling FirstInitialize.
    bool m_FirstInitialized = false;
};

}  // namespace Kelvo
