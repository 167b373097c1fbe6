/*
 * Gives the interface the look of cards from two sources. What depends on a grade (name,
 * backgrounds, color) is read from that grade's preset, which each getter asks for anew through
 * GetDefinition. What does not depend on a grade is a fixed sprite name. The class keeps no state,
 * so its members can be used in any order.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The look of the card grades, from their presets, and the sprites of the currency and reward cards.
class CardsGui {
public:
    static constexpr const char* kFolder = "definitions/presets/Grades/";

    // The endings vary (-small, -ico, -bg or none), so a name cannot be put together from the
    // currency's name and has to be taken from here.
    static constexpr const char* abyssalZoneTicketSpriteName = "kelvo-menu-card-abyssal-ticket";
    static constexpr const char* allianceTokenSpriteName = "kelvo-menu-card-alliance-token";
    static constexpr const char* allianceXpBackground = "kelvo-menu-card-alliance-experience-small";
    static constexpr const char* arenaTicketSpriteName = "kelvo-menu-card-arena-ticket";
    static constexpr const char* arenaTokenSpriteName = "kelvo-menu-card-arena-token";
    static constexpr const char* darkZoneStimulationPackSpriteName = "kelvo-menu-card-dark-zone-stimpack-small";
    // Unlike the stimulation pack's sprite, this one does not name the dark zone.
    static constexpr const char* darkZoneTokenSpriteName = "kelvo-menu-card-tokens-ico";
    static constexpr const char* energySpriteName = "kelvo-menu-card-energy-ico";
    // The art speaks of gold for the hard currency and of bucks for the soft one.
    static constexpr const char* hardCurrencySpriteName = "kelvo-menu-card-gold-ico";
    static constexpr const char* intelSpriteName = "kelvo-menu-card-intel-ico";
    static constexpr const char* playerXpBackground = "kelvo-menu-card-item-player-xp-small";
    static constexpr const char* primaryEventTokenSpriteName = "kelvo-menu-card-event-token-bg";
    static constexpr const char* quickWinTicketSpriteName = "kelvo-menu-card-item-ticket-small";
    static constexpr const char* raidStimulationPackSpriteName = "kelvo-menu-card-raid-stimpack-small";
    static constexpr const char* skillPointSpriteName = "kelvo-menu-card-skill-points-small";
    static constexpr const char* softCurrencySpriteName = "kelvo-menu-card-bucks-ico";
    static constexpr const char* taskStarsSpriteName = "kelvo-menu-card-task-stars-ico";
    static constexpr const char* titanStimulationPackSpriteName = "kelvo-menu-card-titan-stimpack-small";
    static constexpr const char* versusTokenSpriteName = "kelvo-menu-card-versus-token";
    static constexpr const char* vipPointSpriteName = "kelvo-menu-card-vip-point-ico";

    static Engine::Ref<DataPresets::GradePreset> GetDefinition(Grade grade);
    // The grade must have a preset, here and in the getters below, because the field is read
    // straight from the result. The text is returned by value, so it outlives the temporary
    // reference to the preset.
    static std::string GetLocalizationName(Grade grade) { return GetDefinition(grade)->localizationId; }
    static std::string GetSmallBackgroundSpriteName(Grade grade) {
        return GetDefinition(grade)->backgroundSmallSpriteName;
    }
    static std::string GetBigBackgroundSpriteName(Grade grade) { return GetDefinition(grade)->backgroundBigSpriteName; }
    static Engine::Color GetColor(Grade grade) { return GetDefinition(grade)->gradeColor; }
};

}  // namespace Kelvo
