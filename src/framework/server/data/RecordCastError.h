#pragma once
#include <stdexcept>

namespace Tarnwick::Core {

/// Thrown when a data model is handed a record of another class than its own.
class RecordCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarnwick::Core
