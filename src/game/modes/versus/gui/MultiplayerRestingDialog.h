#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/modes/versus/gui/CountdownStep.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class Hero;
namespace PVP {
class PlayerVsPlayerManager;
}

/// A hero with no dog tag left rests: the dialog shows the hero and counts down to the versus reset, which gives
/// every hero its dog tags back. The opener puts the hero in `DialogCache::attemptedUsedHero`.
class MultiplayerRestingDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MultiplayerRestingDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus);
    /// Tells that `hero` rests: puts it in the dialog cache and shows the dialog.
    static void ShowFor(const Engine::Ref<Hero>& hero, Tarnwick::Core::GUIReference<MultiplayerRestingDialog>* dialog,
                        DialogCache* dialogCache, Tarnwick::Core::GUIModule* guiModule);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateCountdown(bool forced);
    void Close();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    HeroBigPicture m_Picture;
    PVP::CountdownStep m_Countdown;
    bool m_Connected = false;
};

}  // namespace Kelvo
