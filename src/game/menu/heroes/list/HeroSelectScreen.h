#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/model/heroes/HeroFilter.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GUIPooledTable;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameModesScreen;
class GuiNotification;
class GuiNotificationManager;
class Hero;
class HeroManager;
class HeroUpgradeScreen;
class ScreenCache;

/// The player's roster as a scrolling wall of hero records, with the count of unlocked heroes, their summed power
/// and a filter that groups the list by faction, element, tier or class. A tap opens the hero's upgrade screen;
/// the back key goes to the game-modes hub.
class HeroSelectScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<HeroSelectScreen>& type) {
        type.Name("Kelvo::HeroSelectScreen")
            .Base<Tarnwick::Core::GUIScreen>()
            .Field("m_HeroPower", &HeroSelectScreen::m_HeroPower)
            .Field("m_HeroCount", &HeroSelectScreen::m_HeroCount)
            .Field("m_FilterButton", &HeroSelectScreen::m_FilterButton)
            .Field("m_FilterText", &HeroSelectScreen::m_FilterText)
            .Field("m_ScrollRect", &HeroSelectScreen::m_ScrollRect)
            .Field("m_ScrollContentGrid", &HeroSelectScreen::m_ScrollContentGrid)
            .Field("m_PooledGrid", &HeroSelectScreen::m_PooledGrid)
            .Field("m_TablePartRectTransform", &HeroSelectScreen::m_TablePartRectTransform)
            .Field("m_ScrollRectTable", &HeroSelectScreen::m_ScrollRectTable)
            .Field("m_ScrollContentTable", &HeroSelectScreen::m_ScrollContentTable)
            .Field("m_PooledTable", &HeroSelectScreen::m_PooledTable)
            .Field("m_TableTopSpacer", &HeroSelectScreen::m_TableTopSpacer);
    }
    static constexpr float TOP_SPACER_HEIGHT = 96.0f;
    /// The ungrouped grid's records per row and row pitch, as the grid is laid out.
    static constexpr int kColumns = 4;
    static constexpr float kRowPitch = 436.0f;

    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Ref<Tarnwick::Core::GuiPool> pool, Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The record of a hero in the ungrouped list, or the grid itself when that record is not built.
    Engine::Ref<Engine::RectTransform> GetRectTransform(const Engine::Ref<Hero>& hero) const;
    void TutorialDisableScroll();
    void ShowScreenScrolledTo(const Engine::Ref<Hero>& hero);

    /// Where the list scrolls to centre a hero: the middle of its row from the top of the content.
    float TargetOffset(const std::string& heroId) const;
    float GetTableItemHeight(int index) const;
    float GetYOffsetInGroup(int position) const;
    static const std::map<HeroFilter, std::string>& filterNames();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void InitializeFilterLook();
    void InitializeList();
    void InitializeTableValues();
    void EmptyLists();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Ref<Engine::GameObject> GetTableItem(int index);
    void FreeTableItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Task<> ScrolledToHero(std::string heroId);
    Engine::Task<> OpenHeroUpgradeScreen(Engine::Ref<Hero> hero);
    void OnFilterClicked();
    void OnUpdateNotifications(Engine::Ref<GuiNotification> notification);

    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::Text> m_HeroCount;
    Engine::Ref<Engine::Button> m_FilterButton;
    Engine::Ref<Engine::Text> m_FilterText;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::RectTransform> m_ScrollContentGrid;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::RectTransform> m_TablePartRectTransform;
    Engine::Ref<Engine::ScrollRect> m_ScrollRectTable;
    Engine::Ref<Engine::RectTransform> m_ScrollContentTable;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_PooledTable;
    Engine::Ref<Engine::RectTransform> m_TableTopSpacer;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;

    std::vector<std::vector<Engine::Ref<Hero>>> m_Data;
    float m_ScreenWidth = 0;
    int32_t m_ItemsPerRow = 1;
};

}  // namespace Kelvo
