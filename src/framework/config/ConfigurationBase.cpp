#include "framework/config/ConfigurationBase.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ConfigurationBase);

const NumberFormatInfo& SerializationCulture() {
    static const NumberFormatInfo format;
    return format;
}

}  // namespace Tarnwick::Core
