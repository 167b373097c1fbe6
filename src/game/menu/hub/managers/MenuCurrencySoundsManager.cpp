/*
 * Listens to the wallet's currency changes and plays one shared counter sound for currencies that
 * have a registered counter. Register and Unregister keep a count per currency, which
 * OnCurrencyChanged checks before it plays anything. A loop started there runs until DoUpdate sees
 * its end time pass, or until Dispose.
 */
#include "game/menu/hub/managers/MenuCurrencySoundsManager.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(MenuCurrencySoundsManager);

void MenuCurrencySoundsManager::Construct(Engine::Ref<Wallet> wallet,
                                          Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_Wallet = std::move(wallet);
    m_SoundsManager = std::move(soundsManager);
}

Engine::Task<> MenuCurrencySoundsManager::InitAsync() {
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->CurrencyChanged.Add(this, &MenuCurrencySoundsManager::OnCurrencyChanged);
    co_await GameManager::InitAsync();
}

void MenuCurrencySoundsManager::Dispose() {
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->CurrencyChanged.Remove(this, &MenuCurrencySoundsManager::OnCurrencyChanged);
    // DoUpdate is what normally ends the loop, so disposing in the middle of one has to stop the
    // sound here.
    if (m_LoopingSound && m_SoundsManager) m_SoundsManager->StopMenuSound(m_HardCounter);
    m_LoopingSound = false;
    GameManager::Dispose();
}

float MenuCurrencySoundsManager::Register(CurrencyType currency) {
    // The first registration creates the entry at zero, so it becomes 1; two counters of one
    // currency need two Unregister calls.
    ++m_Registered[currency];
    return m_Duration;
}

void MenuCurrencySoundsManager::Unregister(CurrencyType currency) {
    const auto name = Engine::TypeOf<CurrencyType>().EnumName(static_cast<int64_t>(currency));
    const auto found = m_Registered.find(currency);
    // An entry stays in the map at zero after its last counter goes, which tells a surplus call
    // from a currency never registered. Both are only logged, so a count never drops below zero.
    if (found == m_Registered.end()) {
        Engine::Log::Error("Should not happen - unregister {} that was not registered", name);
    } else if (found->second == 0) {
        Engine::Log::Error("Should not happen - more unregistering for {} than was registered", name);
    } else {
        --found->second;
    }
}

void MenuCurrencySoundsManager::OnCurrencyChanged(CurrencyType currency, int32_t, int32_t amountChanged,
                                                  TransactionTag) {
    // Changes during a loop return here, so they neither restart the sound nor move its end time.
    if (amountChanged == 0 || m_LoopingSound) return;
    const auto registered = m_Registered.find(currency);
    if (registered == m_Registered.end() || registered->second == 0 || !m_SoundsManager || !m_HardCounter) return;
    // Gains and losses count alike: a change of 2 or -2 plays once, 3 or -3 starts the loop.
    // Widening to 64 bits first keeps the absolute value of the lowest 32-bit amount from
    // overflowing.
    if (std::abs(static_cast<int64_t>(amountChanged)) < MIN_CHANGE_FOR_LOOP_SOUND) {
        m_SoundsManager->PlayMenuSoundOnce(m_HardCounter);
        return;
    }
    m_SoundsManager->StartMenuLoop(m_HardCounter);
    m_LoopingSound = true;
    // Set and compared in unscaled time, so pausing or slowing the game does not lengthen the
    // loop.
    m_EndSoundTime = Engine::Time::unscaledTime() + m_Duration;
}

void MenuCurrencySoundsManager::DoUpdate() {
    if (!m_LoopingSound || Engine::Time::unscaledTime() < m_EndSoundTime) return;
    if (m_SoundsManager) m_SoundsManager->StopMenuSound(m_HardCounter);
    m_LoopingSound = false;
}

}  // namespace Kelvo
