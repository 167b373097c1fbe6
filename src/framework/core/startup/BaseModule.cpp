/*
 * Gives a module its default start flag, its self-binding and its access to the event bus through
 * Core.
 */
#include "framework/core/startup/BaseModule.h"

#include "engine/inject/Container.h"
#include "framework/core/startup/Core.h"

namespace Tarnwick::Core {

KELVO_REGISTER(BaseModule);

void BaseModule::Construct(Engine::Ref<Core> core) { m_Core = std::move(core); }

void BaseModule::Init(ModuleManager& /*moduleManager*/) { m_WasInitialized = true; }

void BaseModule::InstallBindings(Engine::Container& container) { container.Bind(Engine::Ref<BaseModule>(this)); }

// Works only after Construct has stored the core, since the reference is followed unchecked.
EventAggregator& BaseModule::eventAggregator() const { return *m_Core->eventAggregator(); }

}  // namespace Tarnwick::Core
