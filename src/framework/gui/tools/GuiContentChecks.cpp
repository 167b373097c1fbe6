/*
 * Checks the windows in scene, UI and prefab files and collects readable problem texts. A static
 * registration hands CheckAll to the engine's content checks; CheckAll loads each file and passes
 * its objects to CheckWindows, which runs CheckWindow on each window found. The checks append to
 * one shared list and do not stop at the first problem, so one window can add several lines.
 */
#include "framework/gui/tools/GuiContentChecks.h"

#include "engine/drive/ContentChecks.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "framework/gui/animators/GUIAnimator.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {

namespace {

// The look animator must be a different one from the show and hide animator, so that one is found
// first, by the same fallback CheckWindow uses: the assigned field, else the component on the
// object. A dialog with a single animator on its own object fails here. With no own animator, any
// animator below it counts.
bool HasLookAnimator(const GUIDialog& dialog) {
    const Engine::Ref<GUIAnimator> own =
        dialog.windowAnimator ? dialog.windowAnimator : dialog.GetComponent<GUIAnimator>();
    for (const Engine::Ref<GUIAnimator>& animator : dialog.GetComponentsInChildren<GUIAnimator>(true))
        if (animator != own) return true;
    return false;
}

// Looks at the immediate parent alone; a menu further up does not count, and neither does a window
// at the root.
bool StandsUnderAMenu(const GUIWindow& window) {
    const Engine::Transform* parent = window.transform().parent();
    return parent && parent->gameObject().GetComponent<GUIMenu>();
}

void CheckWindow(const std::string& where, const GUIWindow& window, bool inScene, std::vector<std::string>& problems) {
    if (!window.windowAnimator && !window.GetComponent<GUIAnimator>())
        problems.push_back(where + " has no show and hide animator on its object");
    if (const auto* dialog = dynamic_cast<const GUIDialog*>(&window); dialog && !HasLookAnimator(*dialog))
        problems.push_back(where + " is a dialog without an animator of its look");
    if (const auto* screen = dynamic_cast<const GUIScreen*>(&window); screen && !screen->widgetLook())
        problems.push_back(where + " is a screen without a widget look");
    // Prefab windows stop here: they have no menu around them, and their active state is not
    // checked.
    if (!inScene) return;
    if (!StandsUnderAMenu(window)) problems.push_back(where + " is not a direct child of a menu");
    if (window.gameObject().activeSelf()) problems.push_back(where + " starts active; windows start hidden");
}

void CheckAll(std::vector<std::string>& problems) {
    // Unreadable files are the scene and prefab checks' to report.
    for (const char* folder : {"scenes", "ui"}) {
        for (const std::string& key : Engine::ResourceIndex::List(folder)) {
            // The try sits inside the loop, so a file that cannot be read is skipped and the
            // remaining keys are still checked.
            try {
                std::vector<Engine::Ref<Engine::GameObject>> roots = Engine::SceneFile::Read(key);
                GuiContentChecks::CheckWindows(key, roots, true, problems);
                // The objects were read just for this check, so they are destroyed before the next
                // file is loaded.
                for (const Engine::Ref<Engine::GameObject>& root : roots) Engine::DestroyImmediate(*root);
            } catch (const Engine::ContentError&) {
            }
        }
    }
    for (const std::string& key : Engine::ResourceIndex::List("prefabs")) {
        try {
            if (Engine::Ref<Engine::GameObject> prefab = Engine::SceneFile::Prefab(key))
                GuiContentChecks::CheckWindows(key, {prefab}, false, problems);
        } catch (const Engine::ContentError&) {
        }
    }
}

// Constructed during static initialization, which is what makes the check known without a call
// from elsewhere.
const Engine::ContentCheckRegistration g_WindowCheck("windows", CheckAll);

}  // namespace

void GuiContentChecks::CheckWindows(const std::string& key, const std::vector<Engine::Ref<Engine::GameObject>>& roots,
                                    bool inScene, std::vector<std::string>& problems) {
    for (const Engine::Ref<Engine::GameObject>& root : roots)
        for (const Engine::Ref<GUIWindow>& window : root->GetComponentsInChildren<GUIWindow>(true))
            CheckWindow(key + ": window '" + window->gameObject().name() + "'", *window, inScene, problems);
}

}  // namespace Tarnwick::Core
