#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

/// One widget of the mission progress panel. The panel offers every widget each progress reporter; a widget keeps
/// only a reporter of its own kind and shows itself while it holds one.
class BaseMissionProgressGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseMissionProgressGui>& type) {
        type.Name("Kelvo::BaseMissionProgressGui").Base<Engine::Component>();
    }

    virtual bool isActive() const { return false; }
    virtual void SetReporter(const Engine::Ref<Engine::Object>& /*reporter*/) { Initialize(); }
    virtual void Initialize() {}
    virtual void ForceUpdate() {}
    virtual void BeforeHide() {}
    /// Ends when the widget has played its closing animation.
    virtual Engine::Task<> Finish() { return Engine::CompletedTask(); }

protected:
    virtual void DoUpdate() {}
};

/// The layer of the widgets of one reporter kind: it holds a reporter of that kind or of one derived from it, and
/// updates while it does.
template <class T>
class BaseMissionProgressGuiBase : public BaseMissionProgressGui {
public:
    bool isActive() const override { return static_cast<bool>(m_Reporter); }

    void SetReporter(const Engine::Ref<Engine::Object>& reporter) override {
        m_Reporter = Accepts(reporter) ? reporter.As<T>() : Engine::Ref<T>();
        gameObject().SetActive(isActive());
        BaseMissionProgressGui::SetReporter(reporter);
    }

protected:
    /// Whether the widget takes this reporter; a widget may refuse a kind derived from its own.
    virtual bool Accepts(const Engine::Ref<Engine::Object>& reporter) const {
        return static_cast<bool>(reporter.As<T>());
    }

    void Update() override {
        if (isActive()) DoUpdate();
    }

    Engine::Ref<T> m_Reporter;
};

}  // namespace Kelvo
