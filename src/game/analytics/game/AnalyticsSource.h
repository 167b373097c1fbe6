#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticValue.h"

namespace Kelvo {

class PlayerManager;

/// A group of the game's own analytics: it hears game events, finished actions and added commands on the bus and
/// publishes the analytics payloads they make. Each handler logs its own failure, so that it never silences
/// another feature's handler of the same event.
class AnalyticsSource : public Engine::Object {
public:
    AnalyticsSource(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager)
        : m_Events(events), m_PlayerManager(std::move(playerManager)) {}
    void Dispose() { m_Disposables.Clear(); }

protected:
    template <class T, class Handler>
    void On(Handler handler) {
        m_Disposables.Add(m_Events.Subscribe<T>(this, [handler](const Engine::Ref<T>& event) {
            try {
                handler(*event);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "KelvoAnalyticsManager");
            }
        }));
    }
    /// A command as it is added to the command buffer, before it reaches the server.
    template <class T, class Handler>
    void OnCommand(Handler handler) {
        On<Tarnwick::Core::CommandAdded<T>>(
            [handler](const Tarnwick::Core::CommandAdded<T>& added) { handler(*added.command()); });
    }
    /// An action the server answered without an error.
    template <class T, class Handler>
    void OnSuccess(Handler handler) {
        On<T>([handler](const T& action) {
            if (action.isSuccess()) handler(action);
        });
    }
    template <class T, class... Arguments>
    void Publish(Arguments&&... arguments) {
        m_Events.Publish(Engine::New<T>(std::forward<Arguments>(arguments)...));
    }
    /// The rewards payload of a source.
    void SentRewardsEvent(const std::string& source, AnalyticPairs rewards);
    /// The player's level as the player counts it, from one.
    int32_t PlayerLevel() const;

    Tarnwick::Core::EventAggregator& m_Events;
    Engine::Ref<PlayerManager> m_PlayerManager;

private:
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
