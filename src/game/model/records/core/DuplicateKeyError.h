#pragma once
#include <stdexcept>

namespace Kelvo {

/// Thrown when a record is asked to add an entry under a key it already holds.
class DuplicateKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Kelvo
