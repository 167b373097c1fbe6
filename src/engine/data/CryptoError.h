#pragma once
#include <stdexcept>

namespace Engine {

/// Thrown when a cipher or digest cannot run, a cipher text does not decipher (bad padding, wrong length), or a
/// certificate does not decode.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
