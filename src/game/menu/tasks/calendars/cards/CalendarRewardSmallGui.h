#pragma once
#include "game/menu/tasks/calendars/cards/CalendarRewardMediumGui.h"

namespace Kelvo {

/// The small day cell of the calendar rows and of the fortnight's and month's boards: the medium card's look made
/// small, whose search of a hero's cards and of an item's or catalyst's has a highlight and a bar of its own each.
class CalendarRewardSmallGui : public CalendarRewardMediumGui {
public:
    static void Describe(Engine::Type<CalendarRewardSmallGui>& type);

protected:
    /// The base's search look serves a hero's cards; these serve an item's and a catalyst's.
    void SetSearching(bool searched) override;

private:
    Engine::Ref<Engine::Image> m_SearchingItemHighlight;
    Engine::Ref<Engine::GameObject> m_ItemProgressPart;
    Engine::Ref<Engine::Image> m_ItemProgressBar;
    Engine::Ref<Engine::Text> m_ItemProgressText;
};

}  // namespace Kelvo
