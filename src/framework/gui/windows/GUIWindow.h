#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/animators/GUIAnimator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/IGuiWindow.h"

namespace Tarnwick::Core {

/// The base of every window the GUI module opens and closes. A window never animates itself: its show and hide
/// ask `windowAnimator`, whose switching of the object drives the per-show work. Becoming active fills the window
/// and connects its events; becoming inactive empties its texts and ends the subscriptions in `disposables`.
class GUIWindow : public Engine::Component, public virtual IGuiWindow {
public:
    static void Describe(Engine::Type<GUIWindow>& type) {
        type.Name("Tarnwick::Core::GUIWindow")
            .Base<Engine::Component>()
            .Interface<IGuiWindow>()
            .Field("windowAnimator", &GUIWindow::windowAnimator);
    }
    void Construct(Engine::Ref<GUIModule> guiModule, Engine::Ref<EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<LocalizationModule>> localizationModule);

    void DoShow() final { Show(); }
    void DoHide() final { Hide(); }
    void DoBack() final { OnBack(); }
    void DoReTranslate() final { ReTranslate(); }

    virtual bool isBusy() const;
    virtual void SetAsCorrectSibling();
    virtual void ReInitialize() { Initialize(); }

    Engine::Ref<GUIAnimator> windowAnimator;
    Engine::Ref<LocalizationModule> localization;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;
    virtual void Show();
    virtual void Hide();
    virtual void OnBack() {}
    virtual void ReTranslate() { Initialize(); }
    virtual void FirstInitialize() {}
    virtual void Initialize() {}
    virtual void ConnectEvents() {}
    virtual void DisconnectEvents() {}
    void ConnectToEventsWhenShowingWindow();

    Engine::DisposableBag& lifeTimeDisposables() { return m_LifeTimeDisposables; }
    Engine::DisposableBag& disposables() { return m_Disposables; }
    bool destroyed() const { return m_Destroyed; }
    /// Fills the animators a template left empty: a window's own animator is the one on its object.
    virtual void FindAnimators();
    void PublishShown();
    void PublishHidden();

    Engine::Ref<GUIModule> m_GuiModule;
    Engine::Ref<EventAggregator> m_EventAggregator;

private:
    void OnEnable() final;
    void FirstInitializeOnce();
    void DisconnectFromEventsWhenHidingWindow();

    bool m_FirstInitialized = false;
    bool m_ConnectedEvents = false;
    bool m_Destroyed = false;
    Engine::DisposableBag m_LifeTimeDisposables;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Tarnwick::Core
