#pragma once
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"

namespace Kelvo {

/// One feature's badge: whether it is on and how many things it counts, read from the feature's live state at
/// every question. It listens to its feature while connected and tells its manager when its answer may change.
class GuiNotification : public Engine::Object {
public:
    virtual bool HasNotifications() const = 0;
    /// The count shown on the badge, 0 when it is off.
    virtual int GetNotifications() const = 0;
    virtual void ConnectEvents() {}
    /// Ends the bag's subscriptions; a kind that added plain handlers removes them after calling this.
    virtual void Dispose() { m_Disposables.Clear(); }

protected:
    Engine::DisposableBag& disposables() { return m_Disposables; }

private:
    Engine::DisposableBag m_Disposables;
};

class GuiNotificationManager;

/// A badge that counts its feature's news: on while the count is above 0. It follows the feature's events that
/// change the count and tells its manager of each.
class CountedGuiNotification : public GuiNotification {
public:
    bool HasNotifications() const override { return GetNotifications() > 0; }

protected:
    explicit CountedGuiNotification(Engine::Weak<GuiNotificationManager> manager) : m_Manager(std::move(manager)) {}

    template <class E>
    void Follow(E& event) {
        event.Add(static_cast<CountedGuiNotification*>(this), &CountedGuiNotification::Changed);
    }
    template <class E>
    void Unfollow(E& event) {
        event.Remove(static_cast<CountedGuiNotification*>(this), &CountedGuiNotification::Changed);
    }

    /// Tells the manager that the count may have changed.
    void Changed();

private:
    Engine::Weak<GuiNotificationManager> m_Manager;
};

/// A badge of a feature that the game does not have yet: never on.
class GuiNotificationOff : public GuiNotification {
public:
    bool HasNotifications() const override { return false; }
    int GetNotifications() const override { return 0; }
};

}  // namespace Kelvo
