#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

class SettingsManager;

/// What every press reaction shares: it finds the button on its object when none is given and listens to its
/// clicks while enabled.
class ButtonInGameReaction : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonInGameReaction>& type) {
        type.Name("Kelvo::ButtonInGameReaction")
            .Base<Engine::Component>()
            .Field("button", &ButtonInGameReaction::m_Button);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual bool Ready() { return true; }
    virtual void OnClicked() = 0;
    Engine::Ref<ButtonInGame> m_Button;

private:
    void Clicked() { OnClicked(); }
    bool m_ConnectedEvents = false;
};

/// Bounces the button's scale out and back on a press.
class ButtonInGameScale : public ButtonInGameReaction {
public:
    static void Describe(Engine::Type<ButtonInGameScale>& type) {
        type.Name("Kelvo::ButtonInGameScale")
            .Base<ButtonInGameReaction>()
            .Field("rectTransform", &ButtonInGameScale::m_RectTransform)
            .Field("scale", &ButtonInGameScale::m_Scale)
            .Field("duration", &ButtonInGameScale::m_Duration);
    }

private:
    bool Ready() override;
    void OnDisable() override;
    void OnClicked() override;
    void StopTween();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    float m_Scale = 1.05f;
    float m_Duration = 0.2f;
    Engine::Tween m_Tween;
};

/// A small vibration on a press, when the player allows them.
class ButtonInGameVibration : public ButtonInGameReaction {
public:
    static void Describe(Engine::Type<ButtonInGameVibration>& type) {
        type.Name("Kelvo::ButtonInGameVibration").Base<ButtonInGameReaction>();
    }
    void Construct(Engine::Ref<SettingsManager> settingsManager) { m_SettingsManager = std::move(settingsManager); }

private:
    void OnClicked() override;
    Engine::Ref<SettingsManager> m_SettingsManager;
};

/// A menu sound on a press, over whatever plays.
class ButtonInGameSound : public ButtonInGameReaction {
public:
    static void Describe(Engine::Type<ButtonInGameSound>& type) {
        type.Name("Kelvo::ButtonInGameSound").Base<ButtonInGameReaction>().Field("clip", &ButtonInGameSound::m_Clip);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
        m_SoundsManager = std::move(soundsManager);
    }

private:
    void OnClicked() override;
    Tarnwick::Core::SoundsManager::Sound m_Clip;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
};

}  // namespace Kelvo
