#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class CardInventory;
class CrateData;
class CratesManager;
class PlayerDetailManager;

/// A crate that can give the card at the player's level: the hero crate (for hero cards only), the advanced and the
/// regular crate, and the faction month's event crate, which runs out with its month.
class CrateShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<CrateShortcutLocation>& type) {
        type.Name("Kelvo::CrateShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const CratesManager& crates,
                                                                   const PlayerDetailManager& player,
                                                                   const CardInventory& cards,
                                                                   const std::string& cardId);

    CrateShortcutLocation(Engine::Ref<CrateData> crate, int32_t sortingNumber);

    const Engine::Ref<CrateData>& crate() const { return m_Crate; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    bool hasExpireTime() const override;
    int32_t remainingSeconds() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<CrateData> m_Crate;
};

}  // namespace Kelvo
