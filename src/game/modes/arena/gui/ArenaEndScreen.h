#pragma once
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kelvo {

class ArenaManager;
class ArenaPlayButtonGui;
class ArenaScreen;
class FindCurrencyDialog;

/// The end of a run of the day's arena, with a replay of the same team while the run's arena still runs; a run that
/// ended after the arena's midnight says the arena has changed and offers no replay.
// TODO(arena): the boss's damage counted up past the last wave, and the auto-launch of the next run.
class ArenaEndScreen : public ArenaEndScreenOf<ArenaManager, ArenaScreen, ArenaPlayButtonGui> {
public:
    static void Describe(Engine::Type<ArenaEndScreen>& type);
    void ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void ShowBottom() override;
    std::string ModeTitle() const override;
    bool replayAvailable() const override;
    bool MayReplay() override;

    Engine::Ref<Engine::GameObject> m_ArenaChangedPart;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
};

}  // namespace Kelvo
