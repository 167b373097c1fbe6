#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A linked GLES program and the locations of its uniforms, looked up once by name.
class ShaderProgram : public Object {
public:
    /// An empty reference, with an error line that has the compiler's log, when the sources do not build.
    static Ref<ShaderProgram> Build(std::string_view label, std::string_view defines, std::string_view vertex,
                                    std::string_view fragment);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() override;

    void Use() const;
    /// -1 when the program has no such uniform (or the compiler removed it).
    int Location(std::string_view name);
    void Set(std::string_view name, float value) { Set(Location(name), value); }
    void Set(std::string_view name, const Vector2& value);
    void Set(std::string_view name, const Vector3& value);
    void Set(std::string_view name, const Vector4& value);
    void Set(std::string_view name, const Matrix4& value);
    void Set(std::string_view name, int value);
    static void Set(int location, float value);
    /// Sets a float or vector uniform from a material property, whatever its width.
    void SetProperty(std::string_view name, const Vector4& value);

    /// The frame and camera whose shared uniforms were last set on this program.
    unsigned passStamp = 0;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };
    explicit ShaderProgram(unsigned handle);
    const Uniform* Find(std::string_view name) const;

    unsigned m_Handle;
    void* m_Context;
    std::vector<Uniform> m_Uniforms;
};

}  // namespace Engine
