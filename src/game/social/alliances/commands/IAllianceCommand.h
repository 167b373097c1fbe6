#pragma once

namespace Kelvo::Alliances {

class KelvoAllianceDataRaw;
class KelvoAlliancePlayerDataRaw;

/// A buffered command that changes the alliance's shared state, such as task progress or event points: it is
/// applied to the local records at once, and again to fresher records while it waits to be sent.
class IAllianceCommand {
public:
    virtual ~IAllianceCommand() = default;
    virtual void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) = 0;
};

}  // namespace Kelvo::Alliances
