#pragma once
#include <string>
#include <vector>

#include "game/modes/arena/gui/ArenaScreenKinds.h"
#include "game/modes/arena/gui/ArenaScreenOf.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Kelvo {

class EventCycleManager;
class HolidayArenaLookGui;
class HolidayArenaPlayButtonGui;

/// The holiday arena of the season: its theme's pictures, name and boss, the time left of the season, the waves
/// left before the boss or the boss fight, the next checkpoint's rewards, a team of the season's heroes filled
/// in, the bracket's leaderboard with the player's row pinned under it, and the play button with the free
/// attempts; its buttons open the season's rules, its checkpoints' rewards, its rank bands, its leaderboard and the
/// store of the live-event cycle whose tokens its boss pays.
class HolidayArenaScreen : public ArenaScreenOf<HolidayArenaScreenKind> {
public:
    static void Describe(Engine::Type<HolidayArenaScreen>& type);
    void ConstructCycles(Engine::Optional<Engine::Ref<EventCycleManager>> cycles);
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
    bool AllowsHero(const Hero& hero) const override;
    void ShowTheme();
    void ShowProgress();
    void UpdateAutofillHeroes() override;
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

    int64_t m_ShownTime = -1;
    bool m_UpdatingTime = false;
};

}  // namespace Kelvo
