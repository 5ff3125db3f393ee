#pragma once
// The catalog's windows other subsystems open, each by its typed Abrir:
//   frmCat_LotesDocumentos   the documents of a batch (invoicing) or an article
//   frmCat_ArticulosFotos    the photos of a presentation (the counter's article search)
//   frmCon_ExistenciaTiendas what each store holds of a presentation (the counter's article search)
#include "catalog/frmcat_articulosfotos.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "catalog/frmcon_existenciatiendas.h"
