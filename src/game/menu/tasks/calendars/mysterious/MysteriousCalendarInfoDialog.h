#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class CalendarInfoRarityGui;
class CardInventory;
class HeroCardSimplified;
class HeroManager;
class ItemSmallCardSimplified;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// Everything the mysterious calendar's slot machine can give, a group a rarity, the epic first, under an item card
/// and a hero of the game, chosen with the layout, as the kinds of card it may deal.
class MysteriousCalendarInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MysteriousCalendarInfoDialog>& type);
    void Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Ref<Tarnwick::Core::GuiPool> pool,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<CardInventory>> cardInventory = {});

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EmptyTable();
    void ShowHintLook();
    void OnCloseClicked();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_Table;
    /// The groups' scroll view, which their grids follow.
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::string m_ItemCardName;
    Engine::Ref<ItemSmallCardSimplified> m_ItemSmallCard;
    std::string m_HeroId;
    Engine::Ref<HeroCardSimplified> m_HeroSmallCard;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    float m_WidthForRecord = 0;
    std::vector<Engine::Ref<CalendarInfoRarityGui>> m_Groups;
};

}  // namespace Kelvo
