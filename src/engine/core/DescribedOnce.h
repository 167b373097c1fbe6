#pragma once
#include "engine/core/Type.h"

// A record that many units reach is described once, in its own source file, so that the other units call that one
// description instead of building it again. Its header declares `static void Describe(Engine::Type<R>&);` and,
// after its namespace, `KELVO_DESCRIBED_ELSEWHERE(Space::R);`; its .cpp defines `Describe` and says
// `KELVO_DESCRIBED_HERE(Space::R);`.
#define KELVO_DESCRIBED_ELSEWHERE(T) extern template const ::Engine::TypeInfo& ::Engine::TypeOf<T>()
#define KELVO_DESCRIBED_HERE(T) template const ::Engine::TypeInfo& ::Engine::TypeOf<T>()
