#include "game/mission/hud/EffectAndAnimationManager.h"

namespace Kelvo {

KELVO_REGISTER(EffectAndAnimationManager);

void EffectAndAnimationManager::QueueEffect(Engine::Ref<IInGameEffect> effect) {
    m_Queue.push_back(std::move(effect));
    if (!m_Active) StartNext();
}

Engine::Task<> EffectAndAnimationManager::WaitForActiveEffectAsync() {
    if (!m_Active) return Engine::CompletedTask();
    return m_Waiting.emplace_back().task();
}

void EffectAndAnimationManager::StopAndCancelAllEffects() {
    m_Queue.clear();
    if (auto active = std::exchange(m_Active, {})) active->Stop();
    for (auto& waiting : std::exchange(m_Waiting, {})) waiting.TryComplete();
}

void EffectAndAnimationManager::Update() {
    if (!m_Active || m_Active->isPlaying()) return;
    m_Active = {};
    for (auto& waiting : std::exchange(m_Waiting, {})) waiting.TryComplete();
    StartNext();
}

void EffectAndAnimationManager::StartNext() {
    if (m_Queue.empty()) return;
    m_Active = m_Queue.front();
    m_Queue.pop_front();
    m_Active->Play();
}

}  // namespace Kelvo
