#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class Raid;
class RaidHeroSlotGui;
class RaidSlot;

/// What the raid records and dialogs show alike: the team's power against the requirement with its colour and
/// check icon, the chance, the raid's time with its bar, and where the slots of a raid of one to three stand.
class RaidGui {
public:
    /// Horizontal offsets of the slots of a raid of one to three slots, by slot count, then slot.
    static const std::array<std::array<float, 3>, 3> heroSlotPositions;

    /// Horizontal offset of slot `k` (1-based) of a raid with `n` slots.
    static float SlotOffset(int32_t n, int32_t k);
    /// Widget i shows slot i of `slotsData` where `heroSlotPositions` places it, and hides past the last slot.
    static void ShowSlots(const std::vector<Engine::Ref<RaidHeroSlotGui>>& widgets,
                          const std::vector<Engine::Ref<RaidSlot>>& slotsData);
    static std::string PowerColor(int32_t power, int32_t required);
    static std::string ChanceText(const Raid& raid);
    static std::string PowerText(const Raid& raid);
    static std::string PowerSprite(const Raid& raid);
    /// The time line of a raid: its length before the start, the time left while it runs (the bar following
    /// it), and "finished" after.
    static void ShowTime(const Raid& raid, const Engine::Ref<Engine::Text>& text,
                         const Engine::Ref<Engine::Image>& icon, const Engine::Ref<Engine::Image>& bar,
                         const Tarnwick::Core::LocalizationModule& localization);
    /// How full a raid's time bar is: empty before the start, the share still to run while it runs (full at the
    /// start), full once finished.
    static float BarFill(const Raid& raid);
    /// The count of time units a raid's timer shows; its text changes only when this does.
    static int32_t ShownUnits(int64_t seconds);
    static void ShowButton(const Engine::Ref<Engine::Button>& button, bool on);
    /// A highlight that breathes while on: alpha 1 to 0.5 and back in 0.6 s, endlessly. Off stops it, whole and
    /// hidden.
    static void SetHighlight(const Engine::Ref<Engine::GameObject>& highlight, Engine::Tween& breath, bool on);
    /// The time icon's pulse while a raid runs: from alpha 0.5 it fades out and grows to 1.4 times in 0.6 s, over
    /// and over. Off stops both and leaves it unseen.
    static void SetTimePulse(const Engine::Ref<Engine::Image>& pulse, Engine::Tween& fade, Engine::Tween& growth,
                             bool on);
};

}  // namespace Kelvo
