/*
 * Delivers each published object synchronously to a list of type-erased handlers. Add and Remove
 * put a new list in place of the shared one, so a Publish in progress keeps its own; the disposed
 * flag on each Subscription is what reaches into such a running delivery. Dispose empties the list
 * and bars further use.
 */
#include "framework/core/events/EventAggregator.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/log/LogBuilder.h"

namespace Tarnwick::Core {

KELVO_REGISTER(EventAggregator);

void EventAggregator::Publish(const Engine::Ref<Engine::Object>& event) {
    if (m_IsDisposed) {
        Engine::Log::Error("#EventAggregator# an event was published on a disposed bus");
        return;
    }
    if (!event) return;
    // This copy of the pointer keeps the list alive even when a handler subscribes, unsubscribes
    // or disposes the bus. A handler added meanwhile hears only later publishes.
    std::shared_ptr<const List> snapshot = m_Subscriptions;
    try {
        for (const std::shared_ptr<Subscription>& subscription : *snapshot)
            if (!subscription->disposed) subscription->offer(event);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "EventAggregator.Publish");
    } catch (...) {
        Engine::Log::Error("#EventAggregator# a handler failed with an unknown error");
    }
}

Engine::Disposable EventAggregator::Add(Offer offer) {
    if (m_IsDisposed) throw std::logic_error("cannot subscribe to a disposed event bus");
    auto subscription = std::make_shared<Subscription>();
    subscription->offer = std::move(offer);
    auto list = std::make_shared<List>(*m_Subscriptions);
    list->push_back(subscription);
    m_Subscriptions = std::move(list);
    Engine::Weak<EventAggregator> bus(this);
    // The weak reference lets a handle outlive the bus. Setting the flag matters even when the bus
    // is alive, because a snapshot being walked may still hold this entry.
    return Engine::Disposable([bus, subscription] {
        subscription->disposed = true;
        if (Engine::Ref<EventAggregator> live = bus.Lock()) live->Remove(subscription);
    });
}

void EventAggregator::Remove(const std::shared_ptr<Subscription>& subscription) {
    auto list = std::make_shared<List>(*m_Subscriptions);
    std::erase(*list, subscription);
    m_Subscriptions = std::move(list);
}

void EventAggregator::Dispose() {
    if (m_IsDisposed) return;
    // Emptying the list alone would not stop a delivery already walking the old one, so each entry
    // is flagged too.
    for (const std::shared_ptr<Subscription>& subscription : *m_Subscriptions) subscription->disposed = true;
    m_Subscriptions = std::make_shared<const List>();
    m_IsDisposed = true;
}

std::string EventAggregator::HandlerName(const std::string& ownerType, const std::source_location& where) {
    // The language names no methods at run time: the place of the subscription identifies the handler.
    const std::string file = std::filesystem::path(where.file_name()).filename().string();
    return ownerType + "::handler subscribed at " + file + ":" + std::to_string(where.line());
}

void EventAggregator::ReportDangling(const std::string& handlerName) {
    LogBuilder::New("EventAggregator", true)
        .Append("Dangling event subscription has been detected!")
        .Append(" " + handlerName, Engine::Color{1, 0, 0, 1})
        .AppendLine()
        .Append("Make sure that all event subscriptions are disposed when an object is destroyed.")
        .PublishAsError();
}

}  // namespace Tarnwick::Core
