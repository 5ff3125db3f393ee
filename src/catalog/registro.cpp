/*
 * Fills the shell's window registry with the catalog's windows, pairing each window class with the
 * text name it is known by. Code elsewhere can then ask for a window by text, as the customer
 * windows do with shell::CrearVentana, without including its header. Registrar is a flat run of
 * calls with no conditions and no result. One call in the middle is of another kind: it joins the
 * price list window to the function that loads prices. A new catalog window needs both its header
 * among the includes and its line in Registrar.
 */
#include "catalog/registro.h"

#include "catalog/cargaprecios25.h"
#include "catalog/frmcat_articulosfotos.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "catalog/frmcat_regulados.h"
#include "catalog/frmcat_listaspreciocos.h"
#include "catalog/frmcat_listaspreciosart.h"
#include "catalog/frmcat_listaspreciosaut.h"
#include "catalog/frmcat_listaspreciosauditoria.h"
#include "catalog/frmcat_listaspreciosdata.h"
#include "catalog/frmcat_listaspreciosesp.h"
#include "catalog/frmcat_listaspreciospre.h"
#include "catalog/frmcat_listasprecioszonas.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "catalog/frmcat_seriesfacturas.h"
#include "catalog/frmcon_articuloscon.h"
#include "catalog/frmcon_articulospreciosexistencias.h"
#include "catalog/frmcon_arttransito.h"
#include "catalog/frmcon_existenciatiendas.h"
#include "catalog/frmcon_historicoprecio.h"
#include "catalog/frmcat_seriesfacturasdata.h"
#include "catalog/frmcat_seriesfacturasresoluciones.h"
#include "catalog/frmcat_seriespedidos.h"
#include "catalog/frmcat_seriespedidosdata.h"
#include "catalog/frmcon_ventaperdida.h"
#include "shell/registro.h"

namespace catalog {

using shell::registrar;

// The class and its text are written separately in each call and agree in every pair here.
// Renaming a class therefore leaves its text as it was, and callers that open the window by text
// depend on that text, so change them together.
void Registrar()
{
    registrar<frmCat_SeriesFacturas>("frmCat_SeriesFacturas");
    registrar<frmCat_SeriesFacturasData>("frmCat_SeriesFacturasData");
    registrar<frmCat_SeriesFacturasResolucionesCon>("frmCat_SeriesFacturasResolucionesCon");
    registrar<frmCat_SeriesFacturasResolucionesData>("frmCat_SeriesFacturasResolucionesData");
    registrar<frmCat_SeriesPedidos>("frmCat_SeriesPedidos");
    registrar<frmCat_SeriesPedidosData>("frmCat_SeriesPedidosData");
    registrar<frmCat_SeriesPedidosBodegas>("frmCat_SeriesPedidosBodegas");
    registrar<frmCon_VentaPerdida>("frmCon_VentaPerdida");
    registrar<frmCat_ListasPreciosCon>("frmCat_ListasPreciosCon");
    registrar<frmCat_ListasPreciosData>("frmCat_ListasPreciosData");
    registrar<frmCat_ListasPreciosArt>("frmCat_ListasPreciosArt");
    registrar<frmCat_ListasPreciosPre>("frmCat_ListasPreciosPre");
    registrar<frmCat_ListasPreciosCos>("frmCat_ListasPreciosCos");
    registrar<frmCat_ListasPreciosEsp>("frmCat_ListasPreciosEsp");
    registrar<frmCat_ListasPreciosEspAdd>("frmCat_ListasPreciosEspAdd");
    registrar<frmCat_ListasPreciosEspData>("frmCat_ListasPreciosEspData");
    registrar<frmCat_ListasPreciosConsumos>("frmCat_ListasPreciosConsumos");
    registrar<frmCat_ListasPreciosAut>("frmCat_ListasPreciosAut");
    // No include carries this window's own name, so its class arrives through the header of
    // another window. Look there before adding an include for it; frmCon_ArtCostoVenta below is
    // the same case.
    registrar<frmCat_ListasPreciosCli>("frmCat_ListasPreciosCli");
    // Not a registration: it hands over the address of the loading function, so the two classes
    // are joined here. It is called on the class and not on an object, so what it sets belongs to
    // no single window. It has to stay when the list of registrations is sorted or split.
    frmCat_ListasPreciosCon::FijarCargaPrecios(&CargaPrecios25::Cargar);
    registrar<frmCat_LotesDocumentos>("frmCat_LotesDocumentos");
    registrar<frmCat_LotesDocumentosData>("frmCat_LotesDocumentosData");
    registrar<frmCat_LotesDocumentosTipos>("frmCat_LotesDocumentosTipos");
    registrar<frmCon_ArticulosPreciosExistencias>("frmCon_ArticulosPreciosExistencias");
    registrar<frmCon_ArticulosCon>("frmCon_ArticulosCon");
    registrar<frmCon_ExistenciaTiendas>("frmCon_ExistenciaTiendas");
    registrar<frmCat_ArticulosFotos>("frmCat_ArticulosFotos");
    registrar<frmCon_ArtTransito>("frmCon_ArtTransito");
    registrar<frmCon_ArtCostoVenta>("frmCon_ArtCostoVenta");
    registrar<frmCat_ReguladosCon>("frmCat_ReguladosCon");
    registrar<frmCat_ReguladosData>("frmCat_ReguladosData");
    registrar<frmCon_HistoricoPrecio>("frmCon_HistoricoPrecio");
    registrar<frmCat_ListasPreciosAuditoria>("frmCat_ListasPreciosAuditoria");
    registrar<frmCat_ListasPreciosAuditoriaFamilias>("frmCat_ListasPreciosAuditoriaFamilias");
    registrar<frmCat_ListasPreciosZonasCon>("frmCat_ListasPreciosZonasCon");
    registrar<frmCat_ListasPreciosZonasData>("frmCat_ListasPreciosZonasData");
    registrar<frmCat_ListasPreciosZonasFamiliasCon>("frmCat_ListasPreciosZonasFamiliasCon");
    registrar<frmCat_ListasPreciosZonasFamiliasAdd>("frmCat_ListasPreciosZonasFamiliasAdd");
    registrar<frmCat_ListasPreciosZonasPedidosCon>("frmCat_ListasPreciosZonasPedidosCon");
    registrar<frmCat_ListasPreciosZonasPedidosAdd>("frmCat_ListasPreciosZonasPedidosAdd");
}

}  // namespace catalog
