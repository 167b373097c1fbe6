#pragma once
#include <string>
#include <vector>

#include "game/modes/arena/gui/ArenaScreenOf.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
class EventCycleManager;
class HolidayArenaInfoDialog;
class HolidayArenaLeaderBoardClientCache;
class HolidayArenaLeaderBoardDialog;
class HolidayArenaLookGui;
class HolidayArenaPlayButtonGui;
class HolidayArenaRanksDialog;
class HolidayArenaRewardsDialog;
class StoreDialog;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The holiday arena of the season: its theme's pictures, name and boss, the time left of the season, the waves
/// left before the boss or the boss fight, the next checkpoint's rewards, a team of the season's heroes filled
/// in, the bracket's leaderboard with the player's row pinned under it, and the play button with the free
/// attempts; its buttons open the season's rules, its checkpoints' rewards, its rank bands, its leaderboard and the
/// store of the live-event cycle whose tokens its boss pays.
class HolidayArenaScreen : public ArenaScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache,
                                                HolidayArenaLeaderBoardDialog> {
public:
    static void Describe(Engine::Type<HolidayArenaScreen>& type);
    void ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                          Engine::Optional<Engine::Ref<EventCycleManager>> cycles,
                          Engine::Optional<Engine::Ref<DialogCache>> dialogCache);
    /// The weapon class the running bracket asks of the leader; any class while none is asked.
    WeaponType leaderType() const override;

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    void Initialize() override;
    void Update() override;
    const Engine::Ref<Engine::Button>& PlayButton() const override;
    bool MayPlay() override;
    void ShowPlayButton() override;
    void OnInfoClicked() override;
    void OnRanksClicked() override;
    void OnRewardsClicked() override;
    GameModesGui::GameMode hubMode() const override { return GameModesGui::GameMode::NormalMode; }
    GameModesGui::GameMode teamMode() const override { return GameModesGui::GameMode::HolidayArena; }
    bool AllowsHero(const Hero& hero) const override;
    void ShowTheme();
    void ShowProgress();
    void PickTeam() override;
    void ShowCountdown(bool forced);
    /// The live-event cycle's store the season leads to, with its token; hidden without a cycle.
    void ShowShop();
    void OnShopClicked();

    Engine::Ref<HolidayArenaLookGui> m_Look;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_BossNameText;
    Engine::Ref<Engine::Text> m_EndTimeText;
    Engine::Ref<Engine::GameObject> m_BossPart;
    Engine::Ref<Engine::GameObject> m_WavePart;
    Engine::Ref<Engine::Text> m_BossInWavesText;
    Engine::Ref<HolidayArenaPlayButtonGui> m_PlayButtonGui;
    Engine::Ref<Engine::Button> m_ShopButton;
    Engine::Ref<Engine::Image> m_ShopTokenIcon;
    Engine::Ref<Engine::Text> m_ShopNameText;
    Engine::Ref<EventCycleManager> m_Cycles;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;

    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaRanksDialog>> m_RanksDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaRewardsDialog>> m_RewardsDialog;
    int64_t m_ShownTime = -1;
    bool m_UpdatingTime = false;
};

}  // namespace Kelvo
