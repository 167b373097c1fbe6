#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Kelvo {

class DestroyableObject;
class Hud;
class KelvoPool;
class PlayerController;
struct DamageInfo;
enum class ElementType : int32_t;

/// Reports the player's own shots that hurt this enemy to the HUD, which marks them at the crosshair.
class Hitmark : public Engine::Component {
public:
    static void Describe(Engine::Type<Hitmark>& type);
    void Construct(Engine::Ref<Hud> hud, Engine::Ref<PlayerController> player);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDamaged(const std::optional<DamageInfo>& info);

    Engine::Weak<Hud> m_Hud;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

/// One hit mark: four corner strokes that burst outwards from the crosshair and fade, with glows for a hit of the
/// target's own element.
class HitmarkGuiRecord : public Engine::Component {
public:
    struct Spread {
        float start;
        float end;
        float duration;
    };
    static constexpr Spread kKillSpread{36, 123, 0.2f};
    static constexpr Spread kHitSpread{38, 86, 13.0f / 60};

    static void Describe(Engine::Type<HitmarkGuiRecord>& type);

    void ShowHitMarks(Engine::Ref<KelvoPool> pool, const std::string& sprite, Engine::Color glowColor,
                      bool killedObject);
    bool playing() const { return m_Playing; }
    float duration() const { return m_Duration; }

private:
    void Update() override;
    void PlayAnimation(bool moveGlows);
    void Spread(Engine::Image& image, float sx, float sy);
    void StopTweens();

    Engine::Ref<Engine::CanvasGroup> m_Group;
    Engine::Ref<Engine::Image> m_LeftDownGlow, m_RightDownGlow, m_RightUpGlow, m_LeftUpGlow;
    Engine::Ref<Engine::Image> m_LeftDown, m_RightDown, m_RightUp, m_LeftUp;
    Engine::Weak<KelvoPool> m_Pool;
    float m_Duration = 0.5f;
    bool m_ReturnToPool = false;
    bool m_Playing = false;
    float m_StarPosition = 0;
    float m_EndPosition = 0;
    std::vector<Engine::Tween> m_TweenList;
};

/// The crosshair's hit marks: one pooled record per hit.
class HitmarkGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HitmarkGui>& type);
    void Construct(Engine::Ref<KelvoPool> pool);

    void Hit(bool killed, ElementType element);

private:
    Engine::Weak<KelvoPool> m_Pool;
};

}  // namespace Kelvo
