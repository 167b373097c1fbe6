/*
 * Reports images whose sprite no atlas holds. CheckSprites goes through the resource keys and
 * loads the objects behind each, and CheckImagesOf searches them and appends to the shared list of
 * problems. A key whose loading throws ContentError is passed over, and the walk goes on.
 */
#include "engine/assets/SpriteAtlas.h"
#include "engine/drive/ContentChecks.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"

// The canvas's content check: every image of every scene and prefab names a sprite that some atlas holds.
namespace Engine {

namespace {

void CheckImagesOf(const std::string& key, const std::vector<Ref<GameObject>>& roots,
                   std::vector<std::string>& problems) {
    for (const Ref<GameObject>& root : roots) {
        for (const Ref<Image>& image : root->GetComponentsInChildren<Image>(true)) {
            // An image that names no sprite is not a problem.
            if (image->sprite().empty() || SpriteAtlases::Find(image->sprite())) continue;
            problems.push_back(key + ": no atlas has the sprite '" + image->sprite() + "' (image '" +
                               image->gameObject().name() + "')");
        }
    }
}

void CheckSprites(std::vector<std::string>& problems) {
    // Unreadable files are the scene and prefab checks' to report.
    for (const char* folder : {"scenes", "ui"}) {
        for (const std::string& key : ResourceIndex::List(folder)) {
            try {
                std::vector<Ref<GameObject>> roots = SceneFile::Read(key);
                CheckImagesOf(key, roots, problems);
                // The roots were read only for this check, so they are destroyed before the next
                // key.
                for (const Ref<GameObject>& root : roots) DestroyImmediate(*root);
            } catch (const ContentError&) {
            }
        }
    }
    for (const std::string& key : ResourceIndex::List("prefabs")) {
        try {
            // A null prefab is skipped, and one that is found is not destroyed here.
            if (Ref<GameObject> prefab = SceneFile::Prefab(key)) CheckImagesOf(key, {prefab}, problems);
        } catch (const ContentError&) {
        }
    }
}

// Hands over the check by name during static initialisation; nothing else here refers to
// CheckSprites.
const ContentCheckRegistration g_SpriteCheck("sprites", CheckSprites);

}  // namespace

}  // namespace Engine
