// The content check of the figures' clip events: every event of a clip that an animator of a prefab or a scene
// can play must reach a method of a component on the animator's object.
#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Type.h"
#include "engine/drive/ContentChecks.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Engine {

namespace {

/// A content path with or without its extension, as a file.
std::optional<std::filesystem::path> FileOf(std::string path, std::string_view extension) {
    // The extension is cut so that both spellings become one key: "animation/zombie.xml" and
    // "animation/zombie" each look up "animation/zombie" with ".xml".
    if (path.ends_with(extension)) path.resize(path.size() - extension.size());
    return ResourceIndex::Find(path, extension);
}

// Looks methods up by type description with `FindMethod`, as `ComponentMethods::Call` does at run
// time. Empty component slots are passed over.
bool SomeComponentHas(const GameObject& object, std::string_view method) {
    return std::ranges::any_of(object.components(), [&](const Ref<Component>& component) {
        return component && component->GetType().FindMethod(method);
    });
}

// Follows the path `SceneAnimator::Bind` takes, from controller to model to clips, but collects
// problems instead of binding. A missing controller or library ends the check of this animator,
// since the later steps read from it.
void CheckAnimator(const std::string& key, SceneAnimator& animator, std::vector<std::string>& problems) {
    const std::string where = key + ": " + animator.gameObject().name();
    auto controllerFile = FileOf(animator.controllerPath(), ".xml");
    Ref<AnimatorController> controller = controllerFile ? AnimatorController::Load(controllerFile->string()) : nullptr;
    if (!controller) {
        problems.push_back(where + ": no animator controller at '" + animator.controllerPath() + "'");
        return;
    }
    auto modelFile = FileOf(controller->model, ".gltf");
    Ref<AnimationLibrary> library = modelFile ? AnimationLibrary::Load(modelFile->string()) : nullptr;
    if (!library) {
        problems.push_back(where + ": no clips at '" + controller->model + "'");
        return;
    }
    for (const std::string& problem : controller->ProblemsWith(*library)) problems.push_back(where + ": " + problem);
    // Names already reported for this animator. An event "Step" in five clips gives one problem,
    // which names the first of those clips.
    std::vector<std::string> reported;
    for (const std::string& clipName : controller->ClipNames()) {
        Ref<AnimationClip> clip = library->FindClip(clipName);
        // A clip the library lacks has no events to check.
        if (!clip) continue;
        for (const ClipEvent& event : clip->events()) {
            if (SomeComponentHas(animator.gameObject(), event.name) || std::ranges::count(reported, event.name))
                continue;
            reported.push_back(event.name);
            problems.push_back(where + ": nothing handles clip event '" + event.name + "' of clip '" + clipName + "'");
        }
    }
}

// An empty root is accepted and adds nothing.
void CheckObjects(const std::string& key, const Ref<GameObject>& root, std::vector<std::string>& problems) {
    if (!root) return;
    for (const Ref<SceneAnimator>& animator : root->GetComponentsInChildren<SceneAnimator>(true))
        CheckAnimator(key, *animator, problems);
}

// Goes through prefabs, then scenes, appending to one list. The `try` stands inside each loop, so
// a file that throws `ContentError` costs only its own key and the rest are still checked.
void CheckClipEvents(std::vector<std::string>& problems) {
    for (const std::string& key : ResourceIndex::List("prefabs")) {
        try {
            CheckObjects(key, SceneFile::Prefab(key), problems);
        } catch (const ContentError&) {
            // The prefabs' own check reports a file that cannot be read.
        }
    }
    for (const std::string& key : ResourceIndex::List("scenes")) {
        try {
            for (const Ref<GameObject>& root : SceneFile::Read(key)) {
                CheckObjects(key, root, problems);
                // The scene was read only for this check, so each root is destroyed once its
                // animators have been looked at.
                DestroyImmediate(*root);
            }
        } catch (const ContentError&) {
        }
    }
}

// Constructing this constant registers the check, so nothing in this file calls `CheckClipEvents`
// directly.
const ContentCheckRegistration g_Check("clip events", CheckClipEvents);

}  // namespace

}  // namespace Engine
