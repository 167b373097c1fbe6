#include "framework/server/consent/GDPRModule.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GDPRModule);
KELVO_REGISTER(GDPRModuleAutoAccept);

void GDPRModule::InstallBindings(Engine::Container& container) {
    container.BindAs<IGDPRModule>(Engine::Ref<GDPRModule>(this));
}

Engine::Ref<GdprConsent> GDPRModule::consent() const {
    return hasConsent() ? m_WaitForConsent.task().Result() : Engine::Ref<GdprConsent>();
}

Engine::Task<Engine::Ref<GdprConsent>> GDPRModule::WaitForConsent() {
    co_await m_WaitForConsent.task();
    co_return m_WaitForConsent.task().Result();
}

template <class Call>
void GDPRModule::TellEach(const Call& call) {
    // The game gives consent once: a service that fails must not keep the others, or the decision, from it.
    const auto managers = m_GdprManagers;
    for (const auto& manager : managers) {
        try {
            call(*manager);
        } catch (const std::exception& error) {
            Engine::Log::Error("#GDPR# A consent-aware service failed to take the decision.");
            Engine::Log::Exception(error, "GDPRModule");
        }
    }
}

void GDPRModule::GiveConsent(int32_t flags) {
    auto decision = Engine::New<GdprConsent>(flags);
    TellEach([&](IGDPRManager& manager) { manager.AcceptConsent(decision); });
    m_WaitForConsent.TryComplete(decision);
}

void GDPRModule::UpdateConsent(int32_t flags) {
    auto decision = Engine::New<GdprConsent>(flags);
    TellEach([&](IGDPRManager& manager) { manager.UpdateConsent(decision); });
    Engine::Completion<Engine::Ref<GdprConsent>> earlier = m_WaitForConsent;
    m_WaitForConsent = Engine::Completion<Engine::Ref<GdprConsent>>();
    m_WaitForConsent.Complete(decision);
    // A wait begun before any decision would otherwise hang on the replaced completion; it ends with this one.
    earlier.TryComplete(decision);
}

}  // namespace Tarnwick::Core
