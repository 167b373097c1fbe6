#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class CardInventory;
namespace Alliances {
class AllianceManager;
class TitanData;
class TitansManager;
}  // namespace Alliances

/// A titan of the player's alliance whose rewards hold the card; for a low catalyst that no titan holds now, the
/// titans in general, which give such catalysts as a rule.
class TitanShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<TitanShortcutLocation>& type) {
        type.Name("Kelvo::TitanShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const Alliances::AllianceManager& alliance,
                                                                   const Alliances::TitansManager& titans,
                                                                   const CardInventory& cards,
                                                                   const std::string& cardId);

    /// A titan's place, or with none the general place.
    TitanShortcutLocation(Engine::Ref<Alliances::TitanData> titan, bool isInAlliance);

    const Engine::Ref<Alliances::TitanData>& titanData() const { return m_TitanData; }
    bool isInAlliance() const { return m_IsInAlliance; }
    bool fullAlpha() const override { return static_cast<bool>(m_TitanData); }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-titan-icon"; }
    bool hasExpireTime() const override;
    int32_t remainingSeconds() const override;
    /// A titan is fought where it stands; the general place opens the titans.
    bool showClick() const override { return !m_TitanData; }
    bool showLock() const override { return static_cast<bool>(m_TitanData); }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<Alliances::TitanData> m_TitanData;
    bool m_IsInAlliance;
};

}  // namespace Kelvo
