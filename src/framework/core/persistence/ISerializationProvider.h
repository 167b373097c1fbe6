#pragma once

namespace Engine {
class Object;
}

namespace Tarnwick::Core {

/// Stores an object under the name of its run-time class.
class ISerializationProvider {
public:
    virtual ~ISerializationProvider() = default;
    virtual void Save(const Engine::Object& o) = 0;
};

}  // namespace Tarnwick::Core
