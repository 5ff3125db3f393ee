#pragma once
// The report windows other subsystems open, each through its Abrir.
#include "reports/frmcon_notas.h"
