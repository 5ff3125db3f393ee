#pragma once
#include "catalog/registro.h"
#include "certificadores.h"
#include "customers/registro.h"
#include "edocs/registro.h"
#include "invoicing/registro.h"
#include "orders/registro.h"
#include "pos/registro.h"
#include "printing/registro.h"
#include "reports/registro.h"
#include "reprint/registro.h"
#include "shell/registro.h"

// Every subsystem's windows into the registry, its layouts into the print service, and the authorities'
// clients into the print service's certifier seam. Called once at start-up (app/main.cpp) and by the
// tests that open windows through the registry; a new subsystem adds its Registrar() here.
inline void RegistrarVentanas()
{
    shell::Registrar();
    reports::Registrar();
    catalog::Registrar();
    customers::Registrar();
    edocs::Registrar();
    invoicing::Registrar();
    printing::Registrar();
    reprint::Registrar();
    orders::Registrar();
    pos::Registrar();
    ConectarCertificadores();
}
