#pragma once

namespace Tarnwick::Core {

/// Marks the data models, so that containers and managers can hold any of them whatever their record is.
class IDataAccessObject {
public:
    virtual ~IDataAccessObject() = default;
};

}  // namespace Tarnwick::Core
