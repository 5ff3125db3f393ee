#include "catalog/registro.h"

#include "catalog/cargaprecios25.h"
#include "catalog/frmcat_articulosfotos.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "catalog/frmcat_regulados.h"
#include "catalog/frmcat_seriesfacturas.h"
#include "catalog/frmcat_seriespedidos.h"
#include "catalog/frmcon_articuloscon.h"
#include "catalog/frmcon_articulospreciosexistencias.h"
#include "catalog/frmcon_existenciatiendas.h"
#include "catalog/frmcon_historicoprecio.h"
#include "catalog/frmcon_ventaperdida.h"
#include "shell/registro.h"

namespace catalog {

using shell::registrar;

void Registrar()
{
    registrar<frmCat_SeriesFacturas>("frmCat_SeriesFacturas");
    registrar<frmCat_SeriesPedidos>("frmCat_SeriesPedidos");
    registrar<frmCon_VentaPerdida>("frmCon_VentaPerdida");
    registrar<frmCat_ListasPreciosCon>("frmCat_ListasPreciosCon");
    frmCat_ListasPreciosCon::FijarCargaPrecios(&CargaPrecios25::Cargar);
    // Invoicing still opens a batch's documents by name (its batch in the Tag) until it calls Abrir.
    shell::RegistrarVentana(QStringLiteral("frmCat_LotesDocumentos"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        return new frmCat_LotesDocumentos({.propietario = LotesDocumentos::Propietario::Lote, .clave = a.tag});
    });
    registrar<frmCon_ArticulosPreciosExistencias>("frmCon_ArticulosPreciosExistencias");
    registrar<frmCon_ArticulosCon>("frmCon_ArticulosCon");
    // The counter's article search still opens these two by name (the presentation in the Tag) until it
    // calls their Abrir.
    shell::RegistrarVentana(QStringLiteral("frmCon_ExistenciaTiendas"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        return new frmCon_ExistenciaTiendas({.idPresentacion = a.tag});
    });
    shell::RegistrarVentana(QStringLiteral("frmCat_ArticulosFotos"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        const auto valor = [&a](const char* nombre) { return a.valores.value(QLatin1String(nombre)).toString(); };
        return new frmCat_ArticulosFotos({.idPresentacion = a.tag.isEmpty() ? valor("IdPresentacion") : a.tag,
                                          .idArticulo = valor("IdArticulo"),
                                          .articulo = valor("Articulo"),
                                          .presentacion = valor("Presentacion")});
    });
    registrar<frmCat_ReguladosCon>("frmCat_ReguladosCon");
    registrar<frmCon_HistoricoPrecio>("frmCon_HistoricoPrecio");
}

}  // namespace catalog
