#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/player/input/IInputIteractable.h"

namespace Kelvo {

class PlayerInput;
class PlayerInputRegistration;

/// A mission control on the screen that takes touches through the dispatcher while it is enabled, ahead of the
/// aim at the default priority.
class ButtonInGameBase : public Engine::Component, public IInputIteractable {
public:
    static void Describe(Engine::Type<ButtonInGameBase>& type);
    void Construct(Engine::Ref<PlayerInput> input);

    bool enabled() const override { return Engine::Component::enabled(); }
    int tapPriority() const override { return m_Priority; }
    bool isSimulatedInput() const override { return false; }
    std::string debugInfo() const override;
    void AllClickProcessed() override {}
    void ProcessorDisabled() override {}
    /// "priority: {0} and transform: {1}".
    std::string info() const;
    /// Why a finger put down on it now would not reach it; empty when it would.
    std::string WhyNoPress() const;
    /// Whether a touch on the object is on it: the object is its area or lies inside it.
    bool Covers(const Engine::GameObject& object) const;

protected:
    Engine::RectTransform* buttonRect() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_Priority = 50;
    Engine::Ref<Engine::RectTransform> m_ButtonTransform;
    Engine::Ref<PlayerInput> m_Input;
    Engine::Ref<Engine::Object> m_MyNode;
};

/// Reacts when a finger goes down on it.
class ButtonInGame : public ButtonInGameBase {
public:
    static void Describe(Engine::Type<ButtonInGame>& type);
    bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) override;

    Engine::Event<> Clicked;
};

/// A value from 0 to 1 set by where the finger is along the control, and followed while it drags.
class SliderInGame : public ButtonInGameBase {
public:
    static void Describe(Engine::Type<SliderInGame>& type);
    bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) override;
    float value() const { return m_Value; }

    Engine::Event<> ValueChanged;

private:
    void TakeValue(Engine::Vector2 position);

    bool m_IsClicked = false;
    float m_Value = 0;
};

}  // namespace Kelvo
