#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Log.h"

namespace Engine {

class NetworkBehaviour;

/// A value of a networked behaviour that the host writes and every client reads: a write on the host goes to
/// every client, a write elsewhere is refused. It travels as an int32.
class NetworkVariableBase {
public:
    virtual ~NetworkVariableBase() = default;
    int32_t raw() const { return m_Raw; }

protected:
    friend class NetworkBehaviour;
    friend class NetworkManager;
    /// Stores the value and, on the host, sends it on; false where the local client may not write.
    bool Write(int32_t raw);
    void Receive(int32_t raw) { m_Raw = raw; }

    NetworkBehaviour* m_Owner = nullptr;
    uint16_t m_Index = 0;
    int32_t m_Raw = 0;
};

/// A synchronised int or bool.
template <class T>
class NetworkVariableOf : public NetworkVariableBase {
public:
    explicit NetworkVariableOf(T initial = {}) { m_Raw = static_cast<int32_t>(initial); }
    T value() const {
        if constexpr (std::is_same_v<T, bool>)
            return m_Raw != 0;
        else
            return static_cast<T>(m_Raw);
    }
    void SetValue(T value) {
        if (!Write(static_cast<int32_t>(value))) Log::Error("#Net# only the host writes a networked variable");
    }
};

}  // namespace Engine
