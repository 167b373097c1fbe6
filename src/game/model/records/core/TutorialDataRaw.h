/*
 * Maps each tutorial's string key to a done flag under "tuts"; the map starts empty, so a tutorial
 * may be absent as well as false.
 */
#pragma once
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Which tutorials the player has done.
class TutorialDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<TutorialDataRaw>& type) {
        type.Name("Kelvo::TutorialDataRaw").IgnoreCase().Field("tuts", &TutorialDataRaw::completedTutorials);
    }

    std::map<std::string, bool> completedTutorials;
};

}  // namespace Kelvo
