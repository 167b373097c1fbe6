#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class CardInventory;
class DarkZoneData;
class DarkZoneManager;
class DarkZoneMission;
class DarkZoneStageBase;
class GameModesUnlockManager;

/// The first dark-zone stage not yet claimed that gives the card, and likewise an abyssal stage once the player has
/// seen that mode. A low catalyst that no abyssal stage holds is still shown there, dimmed, since those stages give
/// such catalysts as a rule.
class DarkZoneShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<DarkZoneShortcutLocation>& type) {
        type.Name("Kelvo::DarkZoneShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const DarkZoneManager& darkZone,
                                                                   const GameModesUnlockManager& unlocks,
                                                                   const CardInventory& cards,
                                                                   const std::string& cardId);
    /// Whether a stage's own rewards, or a mission's, hold what is looked for.
    struct Holds {
        std::function<bool(const DarkZoneStageBase&)> stage;
        std::function<bool(const DarkZoneMission&)> mission;
    };
    /// The first stage whose reward is not claimed yet and that gives what is looked for, itself or by a mission
    /// still to play.
    static Engine::Ref<DarkZoneStageBase> FindStage(const std::vector<Engine::Ref<DarkZoneStageBase>>& stages,
                                                    const Holds& holds);
    /// The dark zone's regular and abyssal stages, as stages.
    static std::vector<Engine::Ref<DarkZoneStageBase>> RegularStages(const DarkZoneData& data);
    static std::vector<Engine::Ref<DarkZoneStageBase>> AbyssalStages(const DarkZoneData& data);

    DarkZoneShortcutLocation(Engine::Ref<DarkZoneStageBase> stage, bool isDarkZoneLocked, bool fullAlpha);

    const Engine::Ref<DarkZoneStageBase>& stage() const { return m_Stage; }
    bool isAbyssal() const { return m_IsAbyssal; }
    bool isDarkZoneLocked() const { return m_IsDarkZoneLocked; }
    bool fullAlpha() const override { return m_FullAlpha; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    bool showClick() const override { return !m_IsDarkZoneLocked; }
    bool showLock() const override { return m_IsDarkZoneLocked; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    bool m_IsAbyssal;
    bool m_IsDarkZoneLocked;
    bool m_FullAlpha;
    Engine::Ref<DarkZoneStageBase> m_Stage;
};

}  // namespace Kelvo
