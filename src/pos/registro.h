#pragma once

namespace pos {

// The counter's windows into the registry; called once at start-up (ventanas.h).
void Registrar();

}  // namespace pos
