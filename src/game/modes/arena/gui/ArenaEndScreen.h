#pragma once
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

namespace Kelvo {

class ArenaManager;
class ArenaScreen;

/// The end of a run of the day's arena.
// TODO(arena): the boss's damage counted up past the last wave, and the auto-launch of the next run.
class ArenaEndScreen : public ArenaEndScreenOf<ArenaManager, ArenaScreen> {
public:
    static void Describe(Engine::Type<ArenaEndScreen>& type);

private:
    std::string ModeTitle() const override;
};

}  // namespace Kelvo
