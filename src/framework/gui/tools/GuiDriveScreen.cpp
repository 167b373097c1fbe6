/*
 * Answers scenario words with the windows a player can see and lists those windows for reports.
 * Install hands FindWindow and ListWindows to the drive screen; both work from SeenWindows, which
 * filters the loaded scenes through IsSeen on each call. Class names are compared and listed with
 * their namespace removed where needed.
 */
#include "framework/gui/tools/GuiDriveScreen.h"

#include "engine/drive/DriveScreen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

namespace {

// Cuts after the last "::", so "Tarnwick::Core::GUIDialog" becomes "GUIDialog"; a name without it
// is returned whole. The result is a view into the argument's characters and must not outlive
// them.
std::string_view ShortName(std::string_view name) {
    const size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

// Accepts the registered name or its short form, for the type itself and for the entries in its
// bases list. It does not descend into the bases of those entries.
bool IsNamed(const Engine::TypeInfo& type, std::string_view name) {
    if (type.name == name || ShortName(type.name) == name) return true;
    for (const Engine::TypeInfo* base : type.bases)
        if (base->name == name || ShortName(base->name) == name) return true;
    return false;
}

/// A dialog covered by two others stays open but is not drawn, so a player does not see it.
bool IsSeen(const GUIWindow& window) {
    // The window's own enabled flag is tested as well, because a disabled component can sit on an
    // active object.
    if (!window.gameObject().activeInHierarchy() || !window.enabled()) return false;
    const auto* dialog = dynamic_cast<const GUIDialog*>(&window);
    // The drawing test applies to dialogs alone; other windows count as seen once they are active
    // and enabled.
    return !dialog || dialog->isRendering();
}

// Keeps the order of scenes, then roots, then the windows found below each root, and both
// callbacks pass that order on.
std::vector<Engine::Ref<GUIWindow>> SeenWindows() {
    std::vector<Engine::Ref<GUIWindow>> windows;
    for (const Engine::Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Engine::Ref<Engine::GameObject>& root : scene->roots())
            if (root && root->activeInHierarchy())
                for (Engine::Ref<GUIWindow>& window : root->GetComponentsInChildren<GUIWindow>())
                    if (IsSeen(*window)) windows.push_back(std::move(window));
    return windows;
}

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

std::vector<Engine::DriveMatch> FindWindow(const Engine::ScenarioWord& target) {
    std::vector<Engine::DriveMatch> matches;
    // A quoted word or one with a dot is not treated as a class name and gets an empty result.
    if (target.quoted || target.text.find('.') != std::string::npos) return matches;
    for (const Engine::Ref<GUIWindow>& window : SeenWindows()) {
        if (!IsNamed(window->GetType(), target.text)) continue;
        // The centre of the window's bounds, or zero when it has no RectTransform.
        Engine::Vector2 pixel{0};
        if (auto rect = Engine::RectTransform::Of(window->gameObject())) pixel = rect->WorldBounds().center();
        matches.push_back(
            {pixel, PathOf(window->gameObject()), Engine::Ref<Engine::GameObject>(&window->gameObject())});
    }
    return matches;
}

void ListWindows(Engine::DriveScreenSummary& summary) {
    for (const Engine::Ref<GUIWindow>& window : SeenWindows())
        summary.windows.emplace_back(ShortName(window->GetType().name));
}

}  // namespace

// Has to be called before scenarios can use this finder, since nothing here registers it during
// static initialization.
void GuiDriveScreen::Install() { Engine::DriveScreen::AddFinder("gui window", FindWindow, ListWindows); }

}  // namespace Tarnwick::Core
