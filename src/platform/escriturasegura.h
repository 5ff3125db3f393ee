#pragma once
// The safe writer lives in base, so the settings files can use it; platform code may still name it here.
#include "base/escriturasegura.h"

namespace platform {
using EscrituraSegura = base::EscrituraSegura;
}  // namespace platform
