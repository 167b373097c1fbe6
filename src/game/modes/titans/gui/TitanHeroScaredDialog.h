/*
 * Declares a dialog that shows a scared hero with the price of restoring titan stamina and a
 * countdown. Construct receives the services, while the widget references, the services and the
 * display state live in private fields. The lifecycle overrides come from GUIDialog, so the window
 * is driven through its base class.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
// Declarations are enough for the types used through Ref or by reference; HeroBigPicture is a
// value member, so its header is included instead.
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class Hero;
class FindCurrencyDialog;
class Wallet;
namespace Alliances {
class TitansManager;
}

/// A hero without titan stamina is scared: the dialog offers to restore it for titan stimulation packs, and counts
/// down to midnight, when every hero's stamina comes back.
class TitanHeroScaredDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TitanHeroScaredDialog>& type);
    // Each dependency may be absent, so code using the stored references has to cope with empty
    // ones. heroTextures also has a default and can be left out of the call.
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateCountdown(bool forced);
    void OnUseClicked();
    void Close();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::Text> m_Countdown;
    Engine::Ref<Engine::Button> m_UseButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    HeroBigPicture m_Picture;
    // Starts at -1, which no count of seconds left can equal, so the initial state differs from a
    // countdown at zero.
    int32_t m_Seconds = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
