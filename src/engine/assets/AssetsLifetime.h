#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// When the asset system is ready, and the letting go of a loaded object by the object itself. It sits beside
/// `Assets` so that the many readers of that header need not see tasks.
class AssetsLifetime {
public:
    /// Ends once the content is indexed, the built-in catalogue is made and the initialisers have run; at once
    /// when that has happened. A failing initialiser faults it.
    static Task<> WhenInitialized();
    /// `Assets::Release` for the holder of a loaded object that knows the object but not its key (a field that
    /// content filled); nothing for an object that no key loaded.
    static void Unload(const Ref<Object>& object);
};

}  // namespace Engine
