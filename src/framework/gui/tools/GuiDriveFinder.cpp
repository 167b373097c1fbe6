/*
 * Gives the scenario driver a finder for GUI windows, added by a static registration object. Both
 * callbacks start from ShownWindows, which gathers the windows afresh from the loaded scenes on
 * each call, so results follow the current state. FindWindow then filters by class name, while
 * ListWindows reports the type names.
 */
#include "engine/core/Type.h"
#include "engine/drive/DriveScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIWindow.h"

// Lets a scenario wait for and look at the GUI's windows by class ("wait GameModesScreen"): the shown windows
// are the active ones that draw in an enabled canvas.
namespace Tarnwick::Core {

namespace {

// Recurses through the bases at every level, so the name of a base class matches each window
// derived from it, however distant. Either form of the type's name is accepted, but it must match
// in full.
bool NamedAs(const Engine::TypeInfo& type, const std::string& name) {
    if (type.name == name || type.fullName == name) return true;
    for (const Engine::TypeInfo* base : type.bases)
        if (NamedAs(*base, name)) return true;
    return false;
}

// Built from the object upward, each parent put in front: HomeScreen under Menu under Canvas gives
// "Canvas/Menu/HomeScreen".
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* at = object.transform().parent(); at; at = at->parent())
        path = at->gameObject().name() + "/" + path;
    return path;
}

std::vector<Engine::Ref<GUIWindow>> ShownWindows() {
    std::vector<Engine::Ref<GUIWindow>> shown;
    for (const Engine::Ref<Engine::Scene>& scene : Engine::SceneManager::loaded()) {
        for (const Engine::Ref<Engine::GameObject>& root : scene->roots()) {
            // An inactive root is skipped whole, as nothing below it can be active in the
            // hierarchy.
            if (!root || !root->activeInHierarchy()) continue;
            for (Engine::Ref<GUIWindow>& window : root->GetComponentsInChildren<GUIWindow>())
                if (window->isActiveAndEnabled() && Engine::Canvas::Of(*window)) shown.push_back(std::move(window));
        }
    }
    return shown;
}

std::vector<Engine::DriveMatch> FindWindow(const Engine::ScenarioWord& target) {
    std::vector<Engine::DriveMatch> matches;
    // Quoted words and words with a dot are not taken as class names, so they get no match from
    // this finder.
    if (target.quoted || target.text.find('.') != std::string::npos) return matches;
    for (const Engine::Ref<GUIWindow>& window : ShownWindows()) {
        if (!NamedAs(window->GetType(), target.text)) continue;
        // Stays at zero for a window without a RectTransform; the window is still returned as a
        // match.
        Engine::Vector2 pixel{0};
        if (auto rect = Engine::RectTransform::Of(window->gameObject())) pixel = rect->WorldBounds().center();
        matches.push_back(
            {pixel, PathOf(window->gameObject()), Engine::Ref<Engine::GameObject>(&window->gameObject())});
    }
    return matches;
}

void ListWindows(Engine::DriveScreenSummary& summary) {
    for (const Engine::Ref<GUIWindow>& window : ShownWindows()) summary.windows.push_back(window->GetType().name);
}

const Engine::DriveFinderRegistration g_Windows("gui windows", FindWindow, ListWindows);

}  // namespace

}  // namespace Tarnwick::Core
