/*
 * Keeps the badge's last applied state next to the tweens that show it. Construct supplies the
 * player and FirstInitialize the HUD, after which Update follows the player; hiding and
 * destruction both stop the tweens.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hud;
class PlayerController;

/// The stunned badge: it pulses while the player is stunned and puts the HUD's sections into their stunned look.
class StunnedGui : public Engine::Component {
public:
    // Fade time in seconds for changes seen by Update.
    static constexpr float DURATION = 0.3f;

    static void Describe(Engine::Type<StunnedGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController) { m_PlayerController = std::move(playerController); }

    void FirstInitialize(Engine::Ref<Hud> hud);
    void Initialize();
    void BeforeHide() { StopTween(); }
    // Leaves m_Stunned alone; callers set it first. A duration of zero or less applies the opacity
    // at once.
    void SetLook(bool active, float duration);
    void StopTween();
    bool stunnedLook() const { return m_Stunned; }

private:
    void Update() override;
    void OnDestroy() override { StopTween(); }
    bool PlayerStunned() const;

    Engine::Ref<Engine::CanvasGroup> m_StunnedCanvasGroup;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<PlayerController> m_PlayerController;
    // Weak, so the badge does not keep the HUD alive; it is locked for each use.
    Engine::Weak<Hud> m_Hud;
    bool m_Stunned = false;
    Engine::Tween m_Tween;
    std::vector<Engine::Tween> m_InfiniteTweenList;
};

}  // namespace Kelvo
