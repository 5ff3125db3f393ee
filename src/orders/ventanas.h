#pragma once
// The order windows other subsystems open, each through its Abrir.
#include "orders/frmcon_reservas.h"
#include "orders/frmmov_pedidosdata.h"
