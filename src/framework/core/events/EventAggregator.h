#pragma once
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Observable.h"

namespace Tarnwick::Core {

/// The one publish/subscribe hub of the process. Any object can be published; a subscription names the class or
/// interface it wants and receives every published object that is one, in one subscription order for all types.
/// A handler whose owner has been destroyed is not called and is reported, each time, until its handle is disposed.
/// A throwing handler is logged and ends that event's delivery. Main loop only.
class EventAggregator : public Engine::Object {
public:
    static void Describe(Engine::Type<EventAggregator>& type) { type.Name("Tarnwick::Core::EventAggregator"); }

    /// Delivers the event now, to the subscriptions present when it starts. Never throws; an empty event reaches
    /// nobody.
    void Publish(const Engine::Ref<Engine::Object>& event);
    template <class TEvent>
    void Publish(const Engine::Ref<TEvent>& event) {
        Publish(event.template As<Engine::Object>());
    }

    /// A method of an owner: `Subscribe<SceneLoadedEvent>(this, &Menu::OnSceneLoaded)`.
    template <class TEvent, class Owner, class Declaring>
        requires std::is_base_of_v<Declaring, Owner>
    [[nodiscard]] Engine::Disposable Subscribe(Owner* owner, void (Declaring::*method)(const Engine::Ref<TEvent>&),
                                               std::source_location where = std::source_location::current()) {
        return Subscribe<TEvent>(
            owner, [owner, method](const Engine::Ref<TEvent>& event) { (owner->*method)(event); }, where);
    }
    /// A function that belongs to an owner; when the owner is an engine object, its destruction is watched.
    template <class TEvent, class Owner, class Handler>
        requires std::is_invocable_v<Handler&, const Engine::Ref<TEvent>&>
    [[nodiscard]] Engine::Disposable Subscribe(Owner* owner, Handler handler,
                                               std::source_location where = std::source_location::current()) {
        if constexpr (std::is_base_of_v<Engine::Object, Owner>)
            return Add(Guarded<TEvent>(Engine::Weak<Engine::Object>(static_cast<Engine::Object*>(owner)),
                                       std::function<void(const Engine::Ref<TEvent>&)>(std::move(handler)),
                                       HandlerName(Engine::TypeOf<Owner>().fullName, where)));
        else
            return Subscribe<TEvent>(std::function<void(const Engine::Ref<TEvent>&)>(std::move(handler)));
    }
    /// A handler of no object: nothing watches its lifetime.
    template <class TEvent>
    [[nodiscard]] Engine::Disposable Subscribe(std::function<void(const Engine::Ref<TEvent>&)> handler) {
        return Add(Direct<TEvent>(std::move(handler)));
    }

    /// The typed stream that subscriptions listen to, for composing (filter, first...) before subscribing. Its
    /// subscriptions get no check of their owner.
    template <class TEvent>
    Engine::Observable<Engine::Ref<TEvent>> GetEvent() {
        Engine::Ref<EventAggregator> self(this);
        return Engine::Observable<Engine::Ref<TEvent>>([self](Engine::Observer<Engine::Ref<TEvent>> down) {
            return self->Add(Direct<TEvent>([down](const Engine::Ref<TEvent>& event) { down.OnNext(event); }));
        });
    }

    /// Ends the bus: later publishes are logged as failures and subscribing throws. A second call does nothing.
    void Dispose();
    bool isDisposed() const { return m_IsDisposed; }
    size_t subscriptionCount() const { return m_Subscriptions->size(); }

private:
    using Offer = std::function<void(const Engine::Ref<Engine::Object>&)>;
    struct Subscription {
        Offer offer;
        bool disposed = false;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    template <class TEvent>
    static Offer Direct(std::function<void(const Engine::Ref<TEvent>&)> handler) {
        if (!handler) throw std::invalid_argument("an event subscription needs a handler");
        return [handler = std::move(handler)](const Engine::Ref<Engine::Object>& event) {
            if (auto typed = event.template As<TEvent>()) handler(typed);
        };
    }
    template <class TEvent>
    static Offer Guarded(Engine::Weak<Engine::Object> owner, std::function<void(const Engine::Ref<TEvent>&)> handler,
                         std::string name) {
        if (!handler) throw std::invalid_argument("an event subscription needs a handler");
        return [owner = std::move(owner), handler = std::move(handler),
                name = std::move(name)](const Engine::Ref<Engine::Object>& event) {
            auto typed = event.template As<TEvent>();
            if (!typed) return;
            if (!owner.Alive()) return ReportDangling(name);
            handler(typed);
        };
    }

    Engine::Disposable Add(Offer offer);
    void Remove(const std::shared_ptr<Subscription>& subscription);
    static std::string HandlerName(const std::string& ownerType, const std::source_location& where);
    static void ReportDangling(const std::string& handlerName);

    bool m_IsDisposed = false;
    // Replaced whole on each change, so that a delivery walks the list it started with.
    std::shared_ptr<const List> m_Subscriptions = std::make_shared<const List>();
};

}  // namespace Tarnwick::Core
