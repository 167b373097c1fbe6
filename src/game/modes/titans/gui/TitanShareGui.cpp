/*
 * Works out how far a player's broken hearts have come towards a titan's cap, and fills widgets
 * supplied by the caller with that progress and with the rewards earned so far. HeartsCap is pure
 * arithmetic, which ShowCap turns into a bar, a count and a hint. ShowRewards handles the reward
 * cards and works independently of it. Nothing is stored between calls, so callers repeat them
 * whenever the titan's data changes.
 */
#include "game/modes/titans/gui/TitanShareGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/titans/TitanData.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

// With 3 hearts broken of a cap of 5, shown is 3, fill is 0.6 and best is false; with 7, shown
// stops at 5, fill is 1 and best is true. A cap of 0 skips the division and leaves fill at 0.
TitanShareGui::Cap TitanShareGui::HeartsCap(int32_t brokenHearts, int32_t maxHeartsCap) {
    Cap cap;
    cap.shown = std::min(brokenHearts, maxHeartsCap);
    cap.fill =
        maxHeartsCap > 0 ? std::clamp(static_cast<float>(cap.shown) / static_cast<float>(maxHeartsCap), 0.f, 1.f) : 0.f;
    cap.best = brokenHearts >= maxHeartsCap;
    return cap;
}

void TitanShareGui::ShowRewards(const Alliances::TitanData& titan, Tarnwick::Core::GUIPooledGrid* grid,
                                Engine::GameObject* error, const Engine::Ref<Tarnwick::Core::GuiPool>& pool,
                                std::vector<Engine::Ref<GameReward>>& rewards) {
    // The grid is emptied before `rewards` is replaced, because its cells read that vector while
    // they exist.
    if (grid) grid->MakeEmpty();
    // A share is earned by intel handed in or a heart broken in this cycle.
    const bool earned = titan.shouldGetRewards();
    if (error) error->SetActive(!earned);
    // Assigned even when there is no grid, so the caller's list never keeps rewards from an
    // earlier call.
    rewards = earned ? titan.CalculateCurrentRewards() : std::vector<Engine::Ref<GameReward>>();
    if (!grid) return;
    FillRewardCells<RewardCardGui>(
        *grid, pool, nullptr, rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

void TitanShareGui::ShowCap(const Alliances::TitanData& titan, Engine::Image* bar, Engine::Text* count,
                            Engine::Text* hint, const Tarnwick::Core::LocalizationModule* localization) {
    const int32_t maxHearts = titan.maxHeartsCap();
    const Cap cap = HeartsCap(titan.brokenHeartsByPlayer(), maxHearts);
    if (bar) bar->SetFillAmount(cap.fill);
    if (count) count->SetText(NumberFormatting::Format(cap.shown) + " / " + NumberFormatting::Format(maxHearts));
    if (!hint) return;
    const char* id = cap.best ? "ID_BestRewardReached" : "ID_BreakMoreHeartsToUpgrade";
    // Without a localization module the raw id is shown instead of a translation.
    hint->SetText(localization ? localization->Localize(id) : std::string(id));
    hint->SetColor(cap.best ? KelvoColors::azure() : KelvoColors::white154());
}

}  // namespace Kelvo
