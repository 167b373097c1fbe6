/*
 * Fills a pooled grid with reward cards in one of two sizes. The caller puts rewards into the list
 * and then calls ShowCards, which sizes the cells and gives the grid a pair of functions, one that
 * rents a card for an index and one that returns it. Disabling or destroying the screen empties
 * the grid but keeps the reward list, so a caller that wants other cards clears the list itself.
 */
#include "game/menu/features/CardScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(CardScreen);

namespace {

// The two row lengths fill about the same width: 3 cells of 286 make 858 and 6 cells of 135 make
// 810, spacing aside.
constexpr int kBigCardsPerRow = 3;
constexpr int kSmallCardsPerRow = 6;

}  // namespace

void CardScreen::Describe(Engine::Type<CardScreen>& type) {
    type.Name("Kelvo::CardScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_RectTransform", &CardScreen::m_RectTransform)
        .Field("m_PooledGrid", &CardScreen::m_PooledGrid)
        .Field("m_CloseButton", &CardScreen::m_CloseButton);
}

void CardScreen::Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Pool = std::move(pool);
    // Read before the menu is moved into the base class on the next line.
    if (menu.value) m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    GUIScreen::Construct(std::move(menu));
}

void CardScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // Added once here under this screen as the owner, which is the key OnDestroy uses to remove
    // it.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CardScreen::OnBack);
}

void CardScreen::OnBack() {
    GUIScreen::OnBack();
    // The hub opens after the base class has handled the step back. Without a menu or a hub only
    // the base behaviour remains.
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void CardScreen::ShowCards(bool small) {
    if (!m_PooledGrid) return;
    const Engine::Vector2 cell = small ? SMALL_CARD_SIZE() : BIG_CARD_SIZE();
    // Cell size and row length are set before Initialize, so that the layout uses them: 14 small
    // cards make rows of 6, 6 and 2, and 5 big ones make 3 and 2. The count is taken here, so
    // rewards added later need another ShowCards.
    m_PooledGrid->SetRecordWidth(cell.x);
    m_PooledGrid->SetRecordHeight(cell.y);
    m_PooledGrid->SetMaxGroupedItems(small ? kSmallCardsPerRow : kBigCardsPerRow);
    const int count = static_cast<int>(m_Rewards.size());
    if (small)
        m_PooledGrid->Initialize(
            count, [this](int index) { return GetSmallItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeSmallItem(item); });
    else
        m_PooledGrid->Initialize(
            count, [this](int index) { return GetBigItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeBigItem(item); });
}

// Null for an index outside the list. The pointer leads into the vector, so it holds only until
// the list changes.
const Engine::Ref<GameReward>* CardScreen::RewardAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size())) return nullptr;
    return &m_Rewards[static_cast<size_t>(index)];
}

Engine::Ref<Engine::GameObject> CardScreen::GetBigItem(int index) {
    const auto* reward = RewardAt(index);
    if (!reward || !m_Pool || !m_PooledGrid) return {};
    // An empty pool gives no card rather than failing the grid.
    auto card = m_Pool->Rent<BigCardReward>(&m_PooledGrid->transform());
    if (!card) return {};
    card->Initialize(*reward, false);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void CardScreen::FreeBigItem(const Engine::Ref<Engine::GameObject>& item) { BigCardGrid::Free(m_Pool.get(), item); }

Engine::Ref<Engine::GameObject> CardScreen::GetSmallItem(int index) {
    const auto* reward = RewardAt(index);
    if (!reward || !m_Pool || !m_PooledGrid) return {};
    auto card = m_Pool->Rent<RewardCardGui>(&m_PooledGrid->transform());
    if (!card) return {};
    card->Initialize(*reward);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void CardScreen::FreeSmallItem(const Engine::Ref<Engine::GameObject>& item) {
    // Must name the type that GetSmallItem rents; big cards go back through FreeBigItem.
    if (m_Pool) m_Pool->ReturnItem<RewardCardGui>(item);
}

void CardScreen::OnDisable() {
    // The grid lets go of its cards before the base class handles the disabling.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIScreen::OnDisable();
}

void CardScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    // Repeats the disabling work, so a grid that still has cards is emptied on destruction too.
    OnDisable();
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
