/*
 * Declares the seasonal cycle's dialog, whose life follows the hooks of GUIDialog: handlers are
 * added once, the content is filled on a show, and OnDisable lets go of the pictures. The cycle
 * and its preset are the state the other methods share, and both are set in Initialize. The public
 * click handlers lead to other screens and hand over their data through the dialog cache.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace DataPresets {
class SecondaryEventCyclePreset;
}
class DialogCache;
class EventCycleManager;
class EventsScreen;
class HeroManager;
class SecondaryCycleStoreHeroPresentationGui;
class SecondaryEventCycle;
class StoreDialog;
class Sunburst;
class UseSpecialDialog;
class Wallet;

/// The seasonal cycle in its theme's colours and picture: title, time left, a description and three hints leading
/// to the events, the season's token and its store, where the store's heroes take turns. The first show in a
/// cycle marks the cycle seen.
class SecondaryEventCycleDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SecondaryEventCycleDialog>& type);
    // Every service is optional, so the dialog can be built where some are not bound; the part
    // that needs a missing one is skipped.
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The downloaded picture of a theme, by the name its preset gives.
    static std::string ThemeTextureId(const std::string& cycleImage);

    void OnButtonHint1Clicked();
    void OnButtonHint2Clicked();
    void OnButtonHint3Clicked();
    // Connected to the loader between ConnectEvents and DisconnectEvents; it reacts only to the
    // theme picture of m_Preset.
    void OnTextureReadyToShow(std::string textureId);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    // Going back does the same as the close button.
    void OnBack() override { OnCloseClicked(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    // The flag forced is true for the fill and false for the updates between fills.
    void UpdateTime(int32_t seconds, bool forced);
    // Needs m_SecondaryCycle and localization to be set; Initialize makes sure of both before the
    // call.
    void UpdateBottomHints(const DataPresets::SecondaryEventCyclePreset& preset);
    // May be called repeatedly, and does nothing until the preset and the image widgets are there.
    void ShowThemeImage();
    void OnCloseClicked();
    // Does nothing for a null dialog, so the handlers need no fallback of their own.
    void SwitchTo(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Graphic> m_WhiteParticle;
    Engine::Ref<Engine::Graphic> m_ThemeParticle;
    Engine::Ref<Engine::Text> m_DescriptionText;
    std::vector<Engine::Ref<Engine::Image>> m_BottomHintGlows;
    Engine::Ref<Engine::Button> m_ButtonHint1;
    std::vector<Engine::Ref<Engine::Image>> m_ParticleIconsHint1;
    Engine::Ref<Engine::Text> m_BottomHint1;
    Engine::Ref<Engine::Button> m_ButtonHint2;
    Engine::Ref<Engine::RawImage> m_TokenRawImage;
    Engine::Ref<Engine::Text> m_BottomHint2;
    Engine::Ref<Engine::Button> m_ButtonHint3;
    Engine::Ref<SecondaryCycleStoreHeroPresentationGui> m_HeroPresentationHint3;
    Engine::Ref<Engine::Text> m_BottomHint3;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<EventCycleManager> m_EventCycleManager;
    // Carries the chosen reward or store over to the dialog that opens next.
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    // These references are resolved with Value() at the click, and a null result has to be
    // expected then.
    Engine::Ref<Tarnwick::Core::GUIReference<EventsScreen>> m_EventsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<UseSpecialDialog>> m_UseSpecialDialog;

    // Taken from the manager's data on each Initialize and null when no cycle runs.
    Engine::Ref<SecondaryEventCycle> m_SecondaryCycle;
    // Belongs to the theme of m_SecondaryCycle and is looked up right after it. The texture
    // handler needs it to know which picture it waits for.
    Engine::Ref<DataPresets::SecondaryEventCyclePreset> m_Preset;
    CountdownText m_EndTime;
    // Bound to m_Image; the loader gets it both at the show and in OnDisable, so nothing else
    // should write to it.
    std::string m_LoadedTexture;
    // The same for m_TokenRawImage, kept apart because the two pictures load independently.
    std::string m_LoadedTokenTexture;
    // Keeps connecting and disconnecting in step, so the handler is on the loader's signal at most
    // once.
    bool m_TextureEventsConnected = false;
};

}  // namespace Kelvo
