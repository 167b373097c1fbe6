/*
 * Declares the catalyst kind of the find dialog, with a scroll lock and read access to the card id
 * and the lab shortcut's rectangle for code outside it.
 */
#pragma once
#include <string>

#include "game/menu/shortcuts/FindCardDialog.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Kelvo {

class CatalystSmallCardSimplified;
class FindCardNeededBy;
class Hero;

/// Where to find the catalyst card of the shown hero's next ascension, and which other heroes need it too.
class FindCatalystCardDialog : public FindCardDialog {
public:
    static void Describe(Engine::Type<FindCatalystCardDialog>& type);

    void DisableScrolling();
    const Engine::Ref<Engine::RectTransform>& catalystLabShortcutRectTransform() const {
        return m_CatalystLabShortcutRectTransform;
    }
    // Empty until Initialize has found a card, and again when the hero has none to upgrade with.
    const std::string& cardId() const { return m_CardId; }

protected:
    void Initialize() override;
    // Uses the card and hero of the last Initialize, so it must not run before one.
    void SetSearching() override;

private:
    Engine::Ref<Engine::Text> m_FindItemText;
    Engine::Ref<Engine::RectTransform> m_CatalystLabShortcutRectTransform;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<CatalystSmallCardSimplified> m_CatalystCardSimplified;
    Engine::Ref<FindCardNeededBy> m_NeededBy;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressUpgradeArrow;

    std::string m_CardId;
    // Kept from the last Initialize, so that a search leads back to the hero whose card was shown.
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
