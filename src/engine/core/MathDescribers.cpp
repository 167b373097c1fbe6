/*
 * Gives the engine's math types a registered name and a list of named component fields, and turns
 * hex colour text into a Color. Each Describe fills in a Type through chained calls, and the
 * KELVO_REGISTER lines at the end name the same seven types. ParseHex stands apart from that and
 * writes its own object.
 */
#include <cctype>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Engine {

void Describer<Vector2>::Describe(Type<Vector2>& type) {
    type.Name("Engine::Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
}
void Describer<Vector3>::Describe(Type<Vector3>& type) {
    type.Name("Engine::Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}
void Describer<Vector4>::Describe(Type<Vector4>& type) {
    type.Name("Engine::Vector4")
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
}
void Describer<Vector2Int>::Describe(Type<Vector2Int>& type) {
    type.Name("Engine::Vector2Int").Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
}
void Describer<Vector3Int>::Describe(Type<Vector3Int>& type) {
    type.Name("Engine::Vector3Int").Field("x", &Vector3Int::x).Field("y", &Vector3Int::y).Field("z", &Vector3Int::z);
}
void Describer<Quaternion>::Describe(Type<Quaternion>& type) {
    type.Name("Engine::Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
}
void Describer<Color>::Describe(Type<Color>& type) {
    type.Name("Engine::Color").Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char comes first because tolower is undefined for negative char values
    // other than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Reads two digits per channel, so "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha left
// at 1. The text must not be null.
bool Color::ParseHex(const char* text) {
    if (*text == '#') ++text;
    float channels[4] = {1, 1, 1, 1};
    int count = 0;
    for (; text[0] && count < 4; text += 2, ++count) {
        const int high = HexDigit(text[0]);
        // An odd digit at the end fails here, before the loop's step of two could jump over the
        // terminator.
        const int low = text[1] ? HexDigit(text[1]) : -1;
        if (high < 0 || low < 0) return false;
        channels[count] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Text left after four pairs, or fewer than three pairs, is refused. The object is assigned
    // after this check, so a failed parse leaves the colour as it was.
    if (*text || count < 3) return false;
    *this = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

KELVO_REGISTER(Vector2);
KELVO_REGISTER(Vector3);
KELVO_REGISTER(Vector4);
KELVO_REGISTER(Vector2Int);
KELVO_REGISTER(Vector3Int);
KELVO_REGISTER(Quaternion);
KELVO_REGISTER(Color);

}  // namespace Engine
