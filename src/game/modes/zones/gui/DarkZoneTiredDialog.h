#pragma once
#include "engine/core/Ref.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneManager;
class DialogCache;
class FindCurrencyDialog;
class Hero;
class Wallet;

/// A hero with no dark-zone stamina left, and its stamina given back for stimulation packs. The opener puts the
/// hero in `DialogCache::attemptedUsedHero`; too few packs give way to the search for them.
class DarkZoneTiredDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<DarkZoneTiredDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures = {},
                   Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void OnStimulationPackMotivateClicked();

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::Text> m_PackValue;
    Engine::Ref<Engine::RawImage> m_HeroPicture;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Button> m_MotivateButton;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Hero> m_Hero;
    HeroBigPicture m_Picture;
    bool m_ButtonConnected = false;
};

}  // namespace Kelvo
