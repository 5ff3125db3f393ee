#pragma once
// The customer windows other subsystems open, each through its typed Abrir:
//   frmCat_ClientesData::Abrir(origen, {.nuevo, .codigo, .tag})   the customer record ("2" the order
//       form's "+", "3" the quotation form's, "4" read-only); with origen nullptr it stands alone.
//   frmInfo::Abrir(origen, {.idCliente, .nombre, .tCliente})       the customer information window;
//       nullptr shows it on its own, an opener is refreshed when it closes. frmInfo::Cerrar() closes it.
//   frmInfo_Llamadas::Abrir(origen, {.idCliente})                  a customer's telemarketing calls.
//   frmCat_VendedoresTablas::Abrir(origen, {})                     the goal-measure tables, beside the
//       opener, which stays enabled.
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_vendedorestablas.h"
#include "customers/frminfo.h"
