/*
 * Declares a dialog driven from its base class through overridden show, initialise, disable and
 * destroy hooks. Besides its widgets it holds the list of bonuses, one tweens object and two
 * flags, which its private steps share. The managers it works with come in through Construct
 * rather than a constructor.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
// Forward declarations are enough, since the class only holds Refs to these types; a source file
// that calls into them needs their own headers. RealTimeTweens is held by value, so its header is
// included above.
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class MenuTexturesLoader;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class VipGuiBonus;
class VipManager;

/// The celebration of a new VIP level: the title and the level badge come in with two rings pulsing round it,
/// then the bonuses gained since the old level, one after another. Other sounds are muted while it plays.
class VIPLevelUpDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr int kSoundLayer = 10;

    static void Describe(Engine::Type<VIPLevelUpDialog>& type);
    // The first two managers are plain Refs, while the pool, the sounds and the textures loader
    // come wrapped in Optional, so code using those three has to allow for an empty one.
    void Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    // Hands out the member itself, not a copy, so a caller that keeps the reference sees later
    // changes to the list and must not outlive the dialog with it.
    const std::vector<Engine::Ref<VipGuiBonus>>& bonuses() const { return m_Bonuses; }

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Takes the list by value, so a caller may move its own in or keep it and pass a copy.
    void InitializeBonuses(std::vector<Engine::Ref<VipGuiBonus>> bonuses);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Task<> StartWhenShown();
    void HideEverything();
    void StartAnimation();
    void AnimateRings();
    void AnimateTop(float d);
    void AnimateLevel(float d);
    void AnimateBonuses(float d);
    void StopAnimations();
    void MuteSound(bool mute);
    void OnContinueClicked();

    Engine::Ref<Engine::CanvasGroup> m_TopGroup;
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_LevelGroup;
    Engine::Ref<Engine::Image> m_BorderRing1;
    Engine::Ref<Engine::Image> m_BorderRing2;
    Engine::Ref<Engine::RawImage> m_LevelBackground;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::CanvasGroup> m_BonusesGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::CanvasGroup> m_BottomGroup;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_LevelUpSound;
    float m_Dur = 1.f / 60.f;

    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;

    std::vector<Engine::Ref<VipGuiBonus>> m_Bonuses;
    Engine::RealTimeTweens m_Tweens;
    bool m_ReadyToStart = false;
    bool m_SoundMuted = false;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
