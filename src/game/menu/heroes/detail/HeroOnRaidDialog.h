#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// Shown for a hero that is away on a raid, or back and demotivated: it names the hero's state and offers the way
/// to the raid, or motivating the hero with raid stimulation packs or hard currency.
// TODO(raids): the hero's state, the rush to its raid and the motivations, once raids exist; until then no hero is
// ever away, nothing opens this dialog and it shows nothing.
class HeroOnRaidDialog : public Tarnwick::Core::GUIDialog {
public:
    enum class Type : int32_t { OnRaid = 0, Demotivated = 1 };
    static void Describe(Engine::Type<HeroOnRaidDialog>& type) {
        type.Name("Kelvo::HeroOnRaidDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

}  // namespace Kelvo
