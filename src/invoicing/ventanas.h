#pragma once
// The invoicing windows other subsystems open, each with its typed opening (Abrir):
//   the cash desk — the retail counter hands it its sale and connects facturado (the invoice made, the
//   counter starts the next sale) and cerrada (back to the counter's list).
#include "invoicing/frmmov_cobrosdata.h"
