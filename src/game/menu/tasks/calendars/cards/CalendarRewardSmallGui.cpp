#include "game/menu/tasks/calendars/cards/CalendarRewardSmallGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardSmallGui);

void CalendarRewardSmallGui::Describe(Engine::Type<CalendarRewardSmallGui>& type) {
    type.Name("Kelvo::CalendarRewardSmallGui")
        .Base<CalendarRewardMediumGui>()
        .Field("m_SearchingItemHighlight", &CalendarRewardSmallGui::m_SearchingItemHighlight)
        .Field("m_ItemProgressPart", &CalendarRewardSmallGui::m_ItemProgressPart)
        .Field("m_ItemProgressBar", &CalendarRewardSmallGui::m_ItemProgressBar)
        .Field("m_ItemProgressText", &CalendarRewardSmallGui::m_ItemProgressText);
}

void CalendarRewardSmallGui::SetSearching(bool searched) {
    const SearchForItem* search = searched ? shortcuts()->searchForItem().get() : nullptr;
    const bool hero = dynamic_cast<const SearchForHeroCard*>(search) != nullptr;
    const bool item =
        dynamic_cast<const SearchForItemCard*>(search) || dynamic_cast<const SearchForCatalystCard*>(search);
    if (search && !hero && !item) return;  // a search of another kind leaves the cell as it is
    // The part not in use is hidden first, so that the pulse runs on the one that is.
    if (hero) ShowSearch(m_SearchingItemHighlight, m_ItemProgressPart, m_ItemProgressBar, m_ItemProgressText, false);
    ShowSearch(m_SearchingHighlight, m_ProgressPart, m_ProgressBar, m_ProgressText, hero);
    if (!hero) ShowSearch(m_SearchingItemHighlight, m_ItemProgressPart, m_ItemProgressBar, m_ItemProgressText, item);
}

}  // namespace Kelvo
