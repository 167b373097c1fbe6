/*
 * Declares the place for one operation pack, which holds on to its pack and localization so that
 * its text can be looked up on demand.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Kelvo {

class GameReward;
class OperationPack;
class OperationPacksManager;

/// An operation pack now running whose operations give the currency; each such pack is a place.
class OperationPackCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<OperationPackCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::OperationPackCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const OperationPacksManager& packs, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    // The pack must not be null, since mainText reads its localization id without a test;
    // GetLocations passes only packs it has checked.
    OperationPackCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                          Engine::Ref<OperationPack> pack);

    const Engine::Ref<OperationPack>& pack() const { return m_Pack; }
    Engine::Color glowColor() const override;
    // The icon is the same for all packs; only the main text depends on the pack.
    std::string spriteName() const override { return "kelvo-menu-shortcuts-operations-icon"; }
    std::string mainText() const override;

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // Held as a Ref, so the pack outlives the list it was found in for as long as the place needs
    // it.
    Engine::Ref<OperationPack> m_Pack;
};

}  // namespace Kelvo
