#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/MessageArchiveDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the inbox messages the player archived, by message id.
class ArchiveInboxData : public Tarnwick::Core::DataAccessObject<ArchiveInboxData, MessageArchiveDataRaw> {
public:
    static void Describe(Engine::Type<ArchiveInboxData>& type) { type.Name("Kelvo::ArchiveInboxData"); }
};

}  // namespace Kelvo
