#include "game/mission/hud/EffectAndAnimationManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(EffectAndAnimationManager);

EffectAndAnimationManager::~EffectAndAnimationManager() { Unwatch(); }

void EffectAndAnimationManager::QueueEffect(Engine::Ref<IInGameEffect> effect) {
    m_Queue.push_back(std::move(effect));
    if (!m_Active) StartNext();
}

void EffectAndAnimationManager::StopAndCancelEffect(const Engine::Ref<IInGameEffect>& effect) {
    if (effect && effect == m_Active) {
        m_Active->StopPlaying();
        return;
    }
    auto found = std::find(m_Queue.begin(), m_Queue.end(), effect);
    if (found != m_Queue.end()) m_Queue.erase(found);
}

void EffectAndAnimationManager::StopAndCancelAllEffects() {
    m_Queue.clear();
    if (auto active = m_Active) active->StopPlaying();
}

Engine::Task<> EffectAndAnimationManager::WaitForActiveEffectAsync() {
    if (!m_Active) return Engine::CompletedTask();
    return m_Waiting.emplace_back().task();
}

void EffectAndAnimationManager::Update() {
    if (!m_Active || (m_Watch && !m_Watch->finished)) return;
    // The active effect is cleared and the next one chosen before the waiters resume, so that none of them
    // sees the finished effect as still active.
    m_Active = {};
    Unwatch();
    auto waiting = std::exchange(m_Waiting, {});
    StartNext();
    for (auto& waiter : waiting) waiter.TryComplete();
}

void EffectAndAnimationManager::StartNext() {
    while (!m_Queue.empty() && !m_Queue.front()) {
        m_Queue.pop_front();
        Engine::Log::Error("EndEffect effect became null");
    }
    if (m_Queue.empty()) return;
    m_Active = m_Queue.front();
    m_Queue.pop_front();
    // Watched before it starts, so that an effect that ends inside its own start is still seen.
    auto watch = std::make_shared<Watch>();
    watch->effect = m_Active;
    m_Watch = watch;
    m_Active->effectStopped().Add(watch.get(), [raw = watch.get()] {
        raw->finished = true;
        raw->effect->effectStopped().RemoveAll(raw);
    });
    auto active = m_Active;
    active->StartPlaying();
}

void EffectAndAnimationManager::Unwatch() {
    if (!m_Watch) return;
    if (m_Watch->effect) m_Watch->effect->effectStopped().RemoveAll(m_Watch.get());
    m_Watch.reset();
}

}  // namespace Kelvo
