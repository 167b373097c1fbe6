#pragma once
#include <vector>

#include "engine/tasks/Completion.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {

/// Holds the player's consent decision for the current run, in memory only, and hands it to every consent-aware
/// service in the order the container lists them. Other code reaches it through `IGDPRModule` alone.
class GDPRModule : public BaseModule, public IGDPRModule {
public:
    static void Describe(Engine::Type<GDPRModule>& type) { type.Name("Tarnwick::Core::GDPRModule").Base<BaseModule>(); }
    void Construct(std::vector<Engine::Ref<IGDPRManager>> gdprManagers) { m_GdprManagers = std::move(gdprManagers); }
    void InstallBindings(Engine::Container& container) override;

    bool hasConsent() const override { return m_WaitForConsent.IsDone(); }
    Engine::Ref<GdprConsent> consent() const override;
    Engine::Task<Engine::Ref<GdprConsent>> WaitForConsent() override;
    /// Tells every service; only the first decision of a run is stored.
    void GiveConsent(int32_t flags) override;
    /// Tells every service of a changed decision, which becomes the current one.
    virtual void UpdateConsent(int32_t flags);

private:
    /// Ends the waits for a decision that will never come.
    void OnDestroy() override { m_WaitForConsent.TryCancel(); }
    template <class Call>
    void TellEach(const Call& call);

    Engine::Completion<Engine::Ref<GdprConsent>> m_WaitForConsent;
    std::vector<Engine::Ref<IGDPRManager>> m_GdprManagers;
};

/// Gives a decision with no flag set as soon as its object starts, for builds without a consent question.
class GDPRModuleAutoAccept : public GDPRModule {
public:
    static void Describe(Engine::Type<GDPRModuleAutoAccept>& type) {
        type.Name("Tarnwick::Core::GDPRModuleAutoAccept").Base<GDPRModule>();
    }

private:
    void Start() override { GiveConsent(0); }
};

}  // namespace Tarnwick::Core
