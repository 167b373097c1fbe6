#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/animators/GUIAnimator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/tabs/IGuiTab.h"

namespace Tarnwick::Core {

/// One page of a tabbed window. It is not a window: its owner shows and hides it, and it has no activation hook of
/// its own; its subscriptions live from its show to its hide.
class GUITab : public Engine::Component, public virtual IGuiWindow {
public:
    static void Describe(Engine::Type<GUITab>& type) {
        type.Name("Tarnwick::Core::GUITab")
            .Base<Engine::Component>()
            .Interface<IGuiWindow>()
            .Field("windowAnimator", &GUITab::windowAnimator);
    }
    void Construct(Engine::Ref<GUIModule> guiModule, Engine::Ref<EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<LocalizationModule>> localizationModule);

    /// Ends both bags of subscriptions for good; the owner calls it when it is destroyed.
    virtual void Dispose();
    void DoShow() final { Show(); }
    void DoHide() final { Hide(); }
    void DoReTranslate() final { ReTranslate(); }
    bool isBusy() const { return windowAnimator->isBusy(); }

    Engine::Ref<GUIAnimator> windowAnimator;
    Engine::Ref<LocalizationModule> localization;

protected:
    void OnDisable() override { DisconnectAndEndSubscriptions(); }
    virtual void Show();
    virtual void Hide();
    virtual void ReTranslate() { Initialize(); }
    virtual void FirstInitialize() {}
    virtual void Initialize() {}
    virtual void ConnectEvents() {}
    virtual void DisconnectEvents() {}
    void ConnectToEventsWhenShowingTab();
    void DisconnectAndEndSubscriptions();

    Engine::DisposableBag& lifeTimeDisposables() { return m_LifeTimeDisposables; }
    Engine::DisposableBag& disposables() { return m_Disposables; }

    Engine::Ref<GUIModule> m_GuiModule;
    Engine::Ref<EventAggregator> m_EventAggregator;

private:
    bool m_ConnectedEvents = false;
    Engine::DisposableBag m_LifeTimeDisposables;
    Engine::DisposableBag m_Disposables;
};

/// A page of a tabbed dialog; its look fades with the dialog's.
class GUIDialogTab : public GUITab, public virtual IGuiDialogTab {
public:
    static void Describe(Engine::Type<GUIDialogTab>& type) {
        type.Name("Tarnwick::Core::GUIDialogTab")
            .Base<GUITab>()
            .Interface<IGuiDialogTab>()
            .Field("m_SimpleAnimator", &GUIDialogTab::m_SimpleAnimator);
    }

    void DoFirstInitialize() final { FirstInitialize(); }
    void DoShowTabWithoutAnimation() final;
    void DoFadeInTabLook() final;
    void DoFadeOutTabLook() final;
    void DoBack() final;

    /// Mirrors whether its dialog draws.
    bool isRendering = false;

private:
    Engine::Ref<GUIAnimator> m_SimpleAnimator;
};

class GUIScreenTab;

/// Published when a screen tab's hide starts.
class GuiScreenTabHiddenEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<GuiScreenTabHiddenEvent>& type) {
        type.Name("Tarnwick::Core::GuiScreenTabHiddenEvent");
    }
    explicit GuiScreenTabHiddenEvent(Engine::Ref<GUIScreenTab> hidden) : tab(std::move(hidden)) {}

    Engine::Ref<GUIScreenTab> tab;
};

/// A page of a tabbed screen.
class GUIScreenTab : public GUITab, public virtual IGuiScreenTab {
public:
    static void Describe(Engine::Type<GUIScreenTab>& type) {
        type.Name("Tarnwick::Core::GUIScreenTab").Base<GUITab>().Interface<IGuiScreenTab>();
    }

    void DoFirstInitialize() final { FirstInitialize(); }
    void DoEndShowAnimation() final;
    void DoEndHideAnimation() final;
    void DoBack() final;

protected:
    void Hide() override;
};

}  // namespace Tarnwick::Core
