#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The skeleton and clips of one figure, read from a model file.
class AnimationLibrary : public Object {
public:
    /// Reads a glTF file (text or binary); an empty reference, with an error line naming the file, when it
    /// cannot be read. Loads of one path share one library.
    static Ref<AnimationLibrary> Load(const std::string& path);
    /// Forgets the shared libraries, for tests and content reloads.
    static void ClearCache();
    /// Forgets the shared libraries that no animator uses any more; how many went.
    static int FreeUnused();

    std::string path;
    Ref<Skeleton> skeleton;
    std::vector<Ref<AnimationClip>> clips;

    /// An empty reference when there is no such clip.
    Ref<AnimationClip> FindClip(std::string_view name) const;
};

}  // namespace Engine
