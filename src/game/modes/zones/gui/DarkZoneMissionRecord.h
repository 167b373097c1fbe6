#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneMission;
class DialogCache;
class LocationLockedDialog;

/// One mission on a zone stage's card: its name and the power it asks, a node that lights when it is won, and the
/// key it gives, dim while the mission is locked. The mission to play next pulses. A tap on a locked mission says
/// what opens it; a tap on an open one goes to the card's owner; a won one is ticked and takes no tap.
class DarkZoneMissionRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<DarkZoneMissionRecord>& type);
    using Tapped = std::function<void(const Engine::Ref<DarkZoneMission>&)>;

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void Initialize(Engine::Ref<DarkZoneMission> mission, Tapped onTapped);
    void BeforeHide();
    void SetInteractable(bool setActive);
    /// The key fades out and the node turns to the won look with its tick; gives the time it takes.
    float AnimateFinish(float dur, float delay);
    /// The dim key and node light up, then the mission pulses.
    void AnimateUnlock(float dur, float delay);

    bool isPulsing() const { return !m_TweenList.empty(); }

private:
    void OnDestroy() override;
    void SetLook(bool locked, bool finished);
    void StartPulse();
    void StopPulse();
    /// Fades the image out and hides it, at full alpha for when it shows again.
    void FadeOutAndHide(const Engine::Ref<Engine::Image>& image, float duration);
    void OnButtonClicked();
    void PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Power;
    Engine::Ref<Engine::Image> m_Key;
    /// The faint mark inside the open frame, dimmed with the key; the tick takes its place once the mission is won.
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Image> m_Check;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_AnimationBorder;
    Engine::AnimationCurve m_AnimationBorderAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Tarnwick::Core::SoundsManager::Sound m_UnlockMission;
    Tarnwick::Core::SoundsManager::Sound m_FinishMission;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;

    Engine::Ref<DarkZoneMission> m_DarkZoneMission;
    Tapped m_OnTapped;
    bool m_ButtonConnected = false;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_FinishTweenList;
    std::vector<Engine::Tween> m_UnlockTweenList;
};

}  // namespace Kelvo
