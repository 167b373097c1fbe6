#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/gui/tabs/GUITabButton.h"
#include "framework/gui/windows/IGuiWindow.h"

namespace Tarnwick::Core {

/// How both tabbed windows treat their tabs and buttons, which are paired by position: button i opens tab i.
struct TabRules {
    using Buttons = std::vector<Engine::Ref<GUITabButton>>;

    template <class TTab>
    static bool IsValid(const std::vector<Engine::Ref<TTab>>& tabs, int index) {
        return index >= 0 && index < static_cast<int>(tabs.size());
    }
    /// The default, limited to the tabs there are.
    static int Clamp(int index, size_t count) { return std::clamp(index, 0, std::max(0, static_cast<int>(count) - 1)); }

    static void ConnectButtons(const Buttons& buttons, const std::function<void(int)>& openTab) {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]) buttons[i]->FirstInitialize(static_cast<int>(i), openTab);
    }
    template <class TTab>
    static void Show(const std::vector<Engine::Ref<TTab>>& tabs, const Buttons& buttons, int index, float duration) {
        if (IsValid(tabs, index)) static_cast<IGuiWindow&>(*tabs[static_cast<size_t>(index)]).DoShow();
        Highlight(buttons, index, true, true, duration);
    }
    template <class TTab>
    static void Hide(const std::vector<Engine::Ref<TTab>>& tabs, const Buttons& buttons, int index, float duration) {
        if (IsValid(tabs, index)) static_cast<IGuiWindow&>(*tabs[static_cast<size_t>(index)]).DoHide();
        Highlight(buttons, index, true, false, duration);
    }
    /// Switches every tab but `keep` off at once and sets its button plain (-1 keeps none).
    template <class TTab>
    static void ResetAllBut(const std::vector<Engine::Ref<TTab>>& tabs, const Buttons& buttons, int keep,
                            float duration) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (static_cast<int>(i) == keep) continue;
            if (tabs[i]) tabs[i]->gameObject().SetActive(false);
            Highlight(buttons, static_cast<int>(i), false, false, duration);
        }
    }
    static void Highlight(const Buttons& buttons, int index, bool animate, bool highlighted, float duration) {
        if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(index)])
            buttons[static_cast<size_t>(index)]->Initialize(animate, highlighted, duration);
    }
    /// Calls `action` on each tab, over a copy of the list.
    template <class TTab, class F>
    static void ForEach(const std::vector<Engine::Ref<TTab>>& tabs, F&& action) {
        const auto walk = tabs;
        for (const auto& tab : walk)
            if (tab) action(*tab);
    }
};

}  // namespace Tarnwick::Core
