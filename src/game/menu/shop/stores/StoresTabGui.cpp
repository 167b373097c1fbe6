/*
 * Lays out the store buttons of the tab. Each Initialize shows or hides every button by its
 * store's visibility, sorts the shown ones by the stores' priority, gives each its place and fits
 * the content height to the rows in use.
 */
#include "game/menu/shop/stores/StoresTabGui.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/liveops/store/IStoreData.h"
#include "game/menu/shop/stores/StoreButton.h"

namespace Kelvo {

KELVO_REGISTER(StoresTabGui);

namespace {
// Below the last row, room for the footer that covers the list's foot, so the last row scrolls clear of it.
constexpr float kListPadding = 170;

bool IsVisible(const StoreButton& button) {
    const auto store = button.storeData();
    return store && store->isVisible();
}
}  // namespace

void StoresTabGui::Describe(Engine::Type<StoresTabGui>& type) {
    type.Name("Kelvo::StoresTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_ContentRectTransform", &StoresTabGui::m_ContentRectTransform)
        .Field("m_Buttons", &StoresTabGui::m_Buttons);
}

void StoresTabGui::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    // Hidden buttons are prepared too, because a later Initialize may show them.
    for (const auto& button : m_Buttons)
        if (button) button->FirstInitialize();
}

void StoresTabGui::Initialize() {
    GUIScreenTab::Initialize();
    int visible = 0;
    std::vector<Engine::Ref<StoreButton>> buttons;
    for (const auto& button : m_Buttons) {
        if (!button) continue;
        const bool shown = IsVisible(*button);
        button->gameObject().SetActive(shown);
        if (shown) {
            button->Initialize();
            ++visible;
        }
        buttons.push_back(button);
    }
    // Buttons of stores that exist come first, in the stores' order; the others keep theirs.
    const auto key = [](const Engine::Ref<StoreButton>& button) {
        return IsVisible(*button) ? button->storeData()->sortingPriority() : std::numeric_limits<int32_t>::max();
    };
    // Pairs compare by key and then by index, so equal keys keep their listed order although
    // std::sort is not stable. With priorities 20, hidden and 10, the third button gets place 0,
    // the first place 1 and the hidden one place 2.
    std::vector<std::pair<int32_t, size_t>> order;
    for (size_t index = 0; index < buttons.size(); ++index) order.emplace_back(key(buttons[index]), index);
    std::sort(order.begin(), order.end());
    for (size_t place = 0; place < order.size(); ++place)
        buttons[order[place].second]->SetPosition(static_cast<int32_t>(place));
    // Adding one before halving rounds up to whole rows: 5 visible buttons need 3 rows, and none
    // leaves just the padding. The width stays as it was.
    if (m_ContentRectTransform)
        m_ContentRectTransform->SetSizeDelta(
            {m_ContentRectTransform->sizeDelta().x,
             static_cast<float>((visible + 1) / 2) * StoreButton::kRowHeight + kListPadding});
}

}  // namespace Kelvo
