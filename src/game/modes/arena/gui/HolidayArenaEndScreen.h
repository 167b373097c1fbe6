#pragma once
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

namespace Kelvo {

class HolidayArenaPlayButtonGui;
class HolidayArenaScreen;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The end of a holiday arena run, with a replay of the same team while the season runs and a free attempt is
/// left.
class HolidayArenaEndScreen : public ArenaEndScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaScreen> {
public:
    static void Describe(Engine::Type<HolidayArenaEndScreen>& type);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;
    void OnClaimed() override { ShowBottom(); }
    std::string ModeTitle() const override;
    void ShowBottom();
    void OnPlayClicked();
    Engine::Task<> Replay();

    Engine::Ref<HolidayArenaPlayButtonGui> m_PlayButtonGui;
    bool m_IsActiveArena = false;
    bool m_Replaying = false;
    bool m_PlayConnected = false;
};

}  // namespace Kelvo
