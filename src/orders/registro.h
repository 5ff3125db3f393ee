#pragma once

// The order windows into the window registry; called once at start-up (ventanas.h).
namespace orders {

void Registrar();

}  // namespace orders
