#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::Core {

/// The wiring of a button's click and disabled-look effects: it listens to the button's click, watches its
/// interactable flag once a frame, saves the normal look before the disabled one and brings it back. The kinds
/// start the tweens; every effect is finished before the next one starts, so repeated clicks never drift.
class ButtonAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonAnimation>& type) {
        type.Name("Tarnwick::Core::ButtonAnimation")
            .Base<Engine::Component>()
            .Field("m_UseOnClick", &ButtonAnimation::m_UseOnClick)
            .Field("m_ClickDuration", &ButtonAnimation::m_ClickDuration)
            .Field("m_UseOnClickAll", &ButtonAnimation::m_UseOnClickAll)
            .Field("m_UseOnDisable", &ButtonAnimation::m_UseOnDisable)
            .Field("m_DisableDuration", &ButtonAnimation::m_DisableDuration)
            .Field("m_UseOnDisableAll", &ButtonAnimation::m_UseOnDisableAll)
            .Field("m_Button", &ButtonAnimation::m_Button);
    }

    bool ShowClickAll() const { return m_UseOnClick && m_UseOnClickAll; }
    bool ShowClickCustom() const { return m_UseOnClick && !m_UseOnClickAll; }
    bool ShowDisableAll() const { return m_UseOnDisable && m_UseOnDisableAll; }
    bool ShowDisableCustom() const { return m_UseOnDisable && !m_UseOnDisableAll; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Initialize();
    virtual void DeInitialize();
    virtual void ClickAnimationGlobal() {}
    virtual void ClickAnimationsLocal() {}
    virtual void DisableAnimationGlobal() {}
    virtual void DisableAnimationsLocal() {}
    virtual void EnableAnimations() {}

    void AddClickTween(const Engine::Tween& tween) { m_ClickTweenList.push_back(tween); }
    void AddDisableTween(const Engine::Tween& tween) { m_DisableTweenList.push_back(tween); }

    bool m_UseOnClick = true;
    float m_ClickDuration = 0.2f;
    bool m_UseOnClickAll = true;
    bool m_UseOnDisable = true;
    float m_DisableDuration = 0.1f;
    bool m_UseOnDisableAll = true;
    Engine::Ref<Engine::Button> m_Button;

private:
    void OnButtonClicked();
    void OnButtonDisable(bool interactAble);
    void Save();
    void Restore();
    void FinishAnimations();
    Engine::Task<> WatchInteractable();

    bool m_SavedDataForInteractAble = false;
    bool m_ConnectedClickEvents = false;
    bool m_ConnectedDisableEvents = false;
    bool m_HasTweenLists = false;
    std::vector<Engine::Tween> m_ClickTweenList;
    std::vector<Engine::Tween> m_DisableTweenList;
    Engine::DisposableBag m_Disposables;
};

/// A button effect whose click and disabled looks are described by records of `TData`: one global record, or
/// a list of local ones.
template <class TData>
class ButtonAnimationOf : public ButtonAnimation {
public:
    static void Describe(Engine::Type<ButtonAnimationOf>& type) {
        type.Name("Tarnwick::Core::ButtonAnimationOf" + Engine::TypeOf<TData>().name)
            .template Base<ButtonAnimation>()
            .Field("m_ClickGlobal", &ButtonAnimationOf::m_ClickGlobal)
            .Field("m_ClickLocals", &ButtonAnimationOf::m_ClickLocals)
            .Field("m_DisableGlobal", &ButtonAnimationOf::m_DisableGlobal)
            .Field("m_DisableLocals", &ButtonAnimationOf::m_DisableLocals);
    }

protected:
    TData m_ClickGlobal;
    std::vector<TData> m_ClickLocals;
    TData m_DisableGlobal;
    std::vector<TData> m_DisableLocals;
};

}  // namespace Tarnwick::Core
