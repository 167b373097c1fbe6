#pragma once
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Kelvo {

class ProtectionBubble;

/// A pooled marker that the HUD camera draws over a point of the world or on the screen's border towards it. It
/// stays active while idle: hiding only takes its alpha to 0.
class InGameIndicatorBase : public Engine::Component {
public:
    static void Describe(Engine::Type<InGameIndicatorBase>& type);

    /// Moves the marker under the parent, keeping its size.
    void Preset(Engine::Transform& parentTransform);
    virtual void Show(Engine::Vector3 position, const Engine::Transform& hudCameraTransform);
    void Hide() { SetAlpha(0); }
    void SetAlpha(float alpha);
    float alpha() const;
    void SetScale(float scale);

protected:
    Engine::Ref<Engine::RectTransform> m_Transform;
    Engine::Ref<Engine::CanvasGroup> m_IndicatorCanvasGroup;
};

/// A marker with an icon, and maybe an arrow that turns to point away from the screen's centre.
class InGameIndicatorImageRecord : public InGameIndicatorBase {
public:
    static void Describe(Engine::Type<InGameIndicatorImageRecord>& type);

    void Preset(Engine::Transform& parentTransform, const std::string& iconName, Engine::Color iconColor);
    /// The icon at the sprite's own size, and the marker at the scale.
    void SetIcon(const std::string& iconName, Engine::Vector3 scale);
    void Show(Engine::Vector3 position, const Engine::Transform& hudCameraTransform) override;
    const Engine::Ref<Engine::Image>& icon() const { return m_IndicatorIcon; }

protected:
    Engine::Ref<Engine::Image> m_IndicatorIcon;
    Engine::Ref<Engine::RectTransform> m_ArrowTransform;
};

/// The marker over an object to defend: its icon, or a danger icon while enemies hurt it.
class InGameIndicatorDefendRecord : public InGameIndicatorImageRecord {
public:
    static void Describe(Engine::Type<InGameIndicatorDefendRecord>& type);

    void Preset(Engine::Transform& parentTransform, const std::string& iconName, const std::string& inDangerIconName,
                Engine::Color iconColor, Engine::Color inDangerColor);
    void InDanger(bool inDanger);
    bool inDanger() const { return m_InDanger; }

private:
    Engine::Ref<Engine::Image> m_InDangerIndicatorIcon;
    bool m_InDanger = false;
};

/// A marker that shows a text.
class InGameIndicatorTextRecord : public InGameIndicatorBase {
public:
    static void Describe(Engine::Type<InGameIndicatorTextRecord>& type);

    bool shown() const { return alpha() > 0; }
    void Show(Engine::Vector3 position, const std::string& text, const Engine::Transform& hudCameraTransform);
    using InGameIndicatorBase::Show;

protected:
    Engine::Ref<Engine::Text> m_IndicatorText;
};

/// The marker over a protection bubble: its recharge as a filling ring and the kills still needed to break it.
class InGameIndicatorProtectiveBubble : public InGameIndicatorTextRecord {
public:
    static void Describe(Engine::Type<InGameIndicatorProtectiveBubble>& type);

    void Set(const ProtectionBubble& owner);
    /// The ring's show-up pulse.
    void AnimateIndicator(int value);

private:
    void OnDisable() override {
        StopAnimation();
        m_TextTween.Kill();
    }
    void StopAnimation();

    Engine::Ref<Engine::Image> m_BubbleIcon;
    Engine::AnimationCurve m_ShowUpCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Tween m_Tween;
    Engine::Tween m_TextTween;
};

}  // namespace Kelvo
