#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class BoostedElementRecordGui;
class CampaignMissionBase;
class IMission;
class Hero;
class HeroManager;

/// What the campaign's and the offline mission dialogs show alike: the header, the enemy elements a mission
/// boosts and their flash where a hero of the team matches one, the team the game picks for a mission, and the
/// arrows to the missions beside it, the right one dimmed and padlocked while its mission is locked.
class MissionDialogParts {
public:
    /// How long a slot's element flash waits, and the boosted elements with it.
    static constexpr float kFlashDelay = 0.42f;
    /// Where the right arrow's name ends, short of the padlock when the next mission is locked.
    static constexpr float kLockedNameRight = -120;
    static constexpr float kNameRight = -73;

    struct Header {
        Engine::Ref<Engine::Text> number;
        Engine::Ref<Engine::Image> typeIcon;
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::Text> description;
    };
    struct Arrows {
        Engine::Ref<Engine::Button> left;
        Engine::Ref<Engine::Text> leftName;
        Engine::Ref<Engine::Button> right;
        Engine::Ref<Engine::Text> rightName;
        Engine::Ref<Engine::Image> rightLock;
    };

    /// The best team of unlocked heroes at home, of the mission's tier at least, for its weapon kinds and enemies;
    /// it also becomes the hero manager's selection, slot by slot. A mission of one element (not `None`) admits only
    /// heroes of that element.
    static std::vector<Engine::Ref<Hero>> AutoFill(HeroManager& heroManager, const IMission& mission,
                                                   ElementType element = ElementType::None);
    static void ShowHeader(const Header& header, const CampaignMissionBase& mission);
    /// One record an enemy element of the mission; the records beyond them hide.
    static void ShowBoosted(const std::vector<Engine::Ref<BoostedElementRecordGui>>& records, const IMission& mission);
    /// The shown records of the hero's element flash with its slot.
    static void FlashBoosted(const std::vector<Engine::Ref<BoostedElementRecordGui>>& records, const Hero& hero);
    /// An arrow takes taps only where its mission exists, and names it.
    static void ShowArrows(const Arrows& arrows, const IMission* previous, const IMission* next, bool nextLocked);
};

}  // namespace Kelvo
