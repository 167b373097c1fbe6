#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Engine {
class Image;
class RectTransform;
class SceneCamera;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
class ObjectPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class KelvoPool;
enum class ElementType : int32_t;

/// A short-lived effect that floats over the HUD from the point of a hit. It comes from the mission pool, which
/// parks it off screen between uses without switching it off, so its per-frame step checks that it is rented.
/// Motion follows unscaled time; fades and swells are tweens, all kept in one list so that ending stops them.
class HitEffectBase : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<HitEffectBase>& type);

    static constexpr float kHeadShotIconWidth = 23;
    static constexpr float kElementIconWidth = 27;
    static constexpr float kIconSpaceWidth = 2;

    void OnRented() override { m_Enabled = true; }
    void OnReturned() override { m_Enabled = false; }
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_SourcePool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_SourcePool = pool; }
    bool rented() const { return m_Enabled; }
    const Engine::Ref<Engine::Text>& text() const { return m_Text; }
    const Engine::Ref<Engine::Image>& headShotImage() const { return m_HeadShotImage; }
    const Engine::Ref<Engine::Image>& elementImage() const { return m_ElementImage; }
    /// The number shown for an amount: rounded half to even, and kept inside what a number can hold.
    static int ShownNumber(float amount);
    /// The text of an id; the id itself where no translations are loaded.
    static std::string Localized(const Tarnwick::Core::LocalizationModule* localization, std::string_view id);

protected:
    void Initialize(Engine::Ref<KelvoPool> pool, Engine::Ref<Engine::SceneCamera> hudCamera,
                    Engine::Ref<Engine::SceneCamera> playerCamera, Engine::Vector3 hitPosition, bool isSameElement,
                    ElementType element);
    void StartCrossSequence(Engine::Image& image, float delay, float duration);
    void ScaleEffect(float desiredScale);
    static Engine::Vector3 CircularMotion(float progress, float radius, bool counterclockwise);
    /// Stands the effect at the HUD point of its hit, kept far enough inside the screen for `m_HalfWidth`, and
    /// moves its content by metres at the hit.
    void MovePosition(Engine::Vector3 positionMove);
    void EndEffect();
    void Track(Engine::Tween tween) { m_TweenList.push_back(std::move(tween)); }
    float Elapsed() const;
    float FrameSeconds(float frames) const { return frames * m_FrameDuration; }
    /// Fades an image out and slides it up, from a delay on.
    void SlideOut(Engine::Image& image, float delay, float duration);
    /// How far the shown icons reach from the centre, in the content's units.
    float IconsReach() const;

    Engine::Ref<Engine::RectTransform> m_Transform;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_HeadShotImage;
    Engine::Ref<Engine::Image> m_ElementImage;
    Engine::AnimationCurve m_HeadshotCrossScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    float m_FrameDuration = 1.0f / 60;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<Engine::SceneCamera> m_HudCamera;
    Engine::Ref<Engine::SceneCamera> m_PlayerCamera;
    Engine::Vector3 m_HitPosition{0};
    Engine::Vector3 m_HitPosition1MUp{0};
    double m_StartTime = 0;
    float m_Random = 0;
    ElementType m_CurrentElement{};
    std::vector<Engine::Tween> m_TweenList;
    bool m_Enabled = false;
    /// Half the width of the content in its own units, from the centre to its farthest side. A label near the edge
    /// of the screen moves inwards by it, so that it is read whole; 0 leaves the effect at its hit.
    float m_HalfWidth = 0;

private:
    Engine::Weak<Tarnwick::Core::ObjectPool> m_SourcePool;
    Engine::Vector3 GetHudPosition(Engine::Vector3 world) const;
    Engine::Vector3 KeptOnScreen(Engine::Vector3 hud, float contentShift) const;
    Engine::Vector3 ContentOffset(Engine::Vector3 positionMove, Engine::Vector3 hud) const;
    float CameraDistance() const;
};

}  // namespace Kelvo
