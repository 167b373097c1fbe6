#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/gui/windows/GUIWidget.h"

namespace Tarnwick::Core {

/// Names the widgets (top bars, footers) that a screen shows; only each template's class counts.
class WidgetLook : public Engine::DataAsset {
public:
    struct WidgetInfo {
        static void Describe(Engine::Type<WidgetInfo>& type) {
            type.Name("Tarnwick::Core::WidgetLook::WidgetInfo").Field("widgetPrefab", &WidgetInfo::widgetPrefab);
        }
        Engine::Ref<GUIWidget> widgetPrefab;
    };

    static void Describe(Engine::Type<WidgetLook>& type) {
        type.Name("Tarnwick::Core::WidgetLook").Base<Engine::DataAsset>().Field("widgets", &WidgetLook::widgets);
    }

    std::vector<WidgetInfo> widgets;
};

}  // namespace Tarnwick::Core
