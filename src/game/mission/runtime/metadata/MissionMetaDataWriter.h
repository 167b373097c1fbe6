#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class MissionsMetaData;

/// The content build's survey of the maps: it reads every map scene, summarises each mission description into a
/// metadata entry and writes the metadata assets (one per map and their list) under a content root.
class MissionMetaDataWriter {
public:
    /// The maps' scenes, by resource path.
    static constexpr const char* kMapsFolder = "scenes/missions";

    /// The entries of every description of every map.
    static Engine::Ref<MissionsMetaData> Survey();
    /// Writes the assets under `contentRoot`; the problems met, none when all went well.
    static std::vector<std::string> WriteAll(const std::string& contentRoot);
};

}  // namespace Kelvo
