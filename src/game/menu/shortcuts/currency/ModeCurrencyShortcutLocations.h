#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Kelvo {

class GameModesUnlockManager;
class GameReward;
class RaidManager;

/// The raids, where the first raid not yet claimed gives the currency; locked raids sort with the locked places.
class RaidCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<RaidCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::RaidCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const RaidManager& raids, const GameModesUnlockManager& unlocks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Engine::Ref<GameReward>& specificReward);

    RaidCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isRaidsLocked);

    bool isRaidsLocked() const { return m_IsRaidsLocked; }
    bool showClick() const override { return !m_IsRaidsLocked; }
    bool showLock() const override { return m_IsRaidsLocked; }

private:
    bool m_IsRaidsLocked;
};

}  // namespace Kelvo
