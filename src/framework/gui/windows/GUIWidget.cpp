/*
 * Places a widget among its siblings: after the screens and the widgets of lower order, before the
 * first dialog.
 */
#include "framework/gui/windows/GUIWidget.h"

#include "engine/scene/Transform.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIWidget);

void GUIWidget::SetAsCorrectSibling() {
    Engine::Transform* parent = transform().parent();
    if (!parent) return;
    size_t target = 0;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject& child = parent->GetChild(i).gameObject();
        if (&child == &gameObject()) continue;
        if (child.GetComponent<GUIScreen>()) {
            target = i + 1;
        } else if (Engine::Ref<GUIWidget> widget = child.GetComponent<GUIWidget>()) {
            // An equal order also stops the search, so the newcomer lands before its equal. With a
            // screen, a widget of order 1, a dialog and this one of order 5, the target becomes 2.
            if (widget->m_WidgetOrder >= m_WidgetOrder) break;
            target = i + 1;
        } else if (child.GetComponent<GUIDialog>()) {
            break;
        }
    }
    transform().SetSiblingIndex(target);
}

}  // namespace Tarnwick::Core
