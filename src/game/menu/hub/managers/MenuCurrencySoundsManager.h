#pragma once
#include <map>

#include "framework/core/scenes/GameManager.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class Wallet;

/// Plays the counter sound while a currency counter of the header counts: once for a small change, a two-second
/// loop for a larger one, during which further changes are silent. Only currencies with a counter shown count.
class MenuCurrencySoundsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MenuCurrencySoundsManager>& type) {
        type.Name("Kelvo::MenuCurrencySoundsManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("m_HardCounter", &MenuCurrencySoundsManager::m_HardCounter)
            .Field("m_Duration", &MenuCurrencySoundsManager::m_Duration);
    }
    static constexpr int32_t MIN_CHANGE_FOR_LOOP_SOUND = 3;

    void Construct(Engine::Ref<Wallet> wallet, Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    /// One more counter of the currency is shown; gives how long its count should take.
    float Register(CurrencyType currency);
    void Unregister(CurrencyType currency);
    float duration() const { return m_Duration; }
    bool loopPlaying() const { return m_LoopingSound; }

    void OnCurrencyChanged(CurrencyType currency, int32_t amount, int32_t amountChanged, TransactionTag tag);

private:
    Tarnwick::Core::SoundsManager::Sound m_HardCounter;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    bool m_LoopingSound = false;
    std::map<CurrencyType, int32_t> m_Registered;
    float m_Duration = 2;
    double m_EndSoundTime = 0;
};

}  // namespace Kelvo
