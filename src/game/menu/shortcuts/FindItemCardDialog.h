#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/FindCardDialog.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Kelvo {

class CampaignMission;
class FindCardNeededBy;
class Hero;
class IItem;
class ItemSmallCardSimplified;

/// Where to find the upgrade card of the selected item of the shown hero, and which other heroes need it too.
class FindItemCardDialog : public FindCardDialog {
public:
    static void Describe(Engine::Type<FindItemCardDialog>& type);

    /// The highlight target of a campaign mission's shortcut: its button, else the list.
    Engine::Ref<Engine::RectTransform> MissionShortcutRect(const Engine::Ref<CampaignMission>& mission) const;
    void DisableScrolling();
    const std::string& cardId() const { return m_CardId; }

protected:
    void Initialize() override;
    void SetSearching() override;

private:
    Engine::Ref<Engine::Text> m_FindItemText;
    Engine::Ref<ItemSmallCardSimplified> m_ItemCardSimplified;
    Engine::Ref<FindCardNeededBy> m_NeededBy;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressUpgradeArrow;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;

    std::string m_CardId;
    Engine::Ref<Hero> m_Hero;
    Engine::Ref<IItem> m_Item;
};

}  // namespace Kelvo
