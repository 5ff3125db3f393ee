#include "shell/registro.h"

#include "base/ini.h"
#include "base/globales.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/frmsys_password.h"
#include "shell/sesion.h"
#include "ui/messages.h"
#include "ui/ventana.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace shell {

namespace {

using C = Cuando;

// code, window, Tag, caption set by the menu, window's own caption, when, menu stays.
const std::vector<EntradaRegistro> kTabla = {
    {"VC0",  "frmCat_VendedoresCon",               "",    "",                                 "Vendedores",                                          C::Siempre,       false},
    {"VC1",  "frmCat_SupervisoresCon",             "",    "",                                 "Supervisores",                                        C::Siempre,       false},
    {"VC2",  "frmCat_ListasPreciosCon",            "",    "",                                 "Listados de Precios",                                 C::Siempre,       false},
    {"VC3",  "frmCat_ClasificacionesCon",          "",    "",                                 "Clasificaciones de Negocios",                         C::Siempre,       false},
    {"VC4",  "frmCat_TelemarketersCon",            "",    "",                                 "Catalogo de Telemarketers",                           C::Siempre,       false},
    {"VC5",  "frmCat_TeleStatusCon",               "",    "",                                 "Parametros de Llamadas",                              C::Siempre,       false},
    {"VC6",  "frmCat_ClientesCon",                 "",    "",                                 "Catalogo de Clientes",                                C::Siempre,       false},
    {"VC7",  "frmCat_ClientesMostrador",           "",    "",                                 "Clientes Mostrador",                                  C::Siempre,       false},
    {"VC8",  "frmCat_ReguladosCon",                "",    "",                                 "Listado de Productos Regulados",                      C::Siempre,       false},
    {"VC9",  "frmCat_SeriesFacturas",              "",    "",                                 "Series Facturas",                                     C::Siempre,       false},
    {"VC10", "frmCat_SeriesPedidos",               "",    "",                                 "Series Pedidos",                                      C::Siempre,       false},
    {"VC11", "frmCat_TranClienteCon",              "",    "",                                 "Transporte Externo",                                  C::Siempre,       false},
    {"VC12", "frmCat_SegCanCon",                   "C",   "Canales de Venta",                 "",                                                    C::Siempre,       false},
    {"VC13", "frmCat_SegCanCon",                   "S",   "Segmentos de Mercado",             "",                                                    C::Siempre,       false},
    {"VC14", "frmCat_DescripcionesVentaCon",       "",    "",                                 "Grupos de Descripciones de Venta",                    C::Siempre,       false},
    {"VC15", "frmCat_CarterasCon",                 "",    "",                                 "Administracion de Carteras",                          C::Siempre,       false},
    {"VC16", "frmCat_AgenciasCon",                 "",    "",                                 "Catalogo de Tiendas/Agencias",                        C::Siempre,       false},
    {"VC17", "frmCat_POSCon",                      "",    "",                                 "Definicion de POS",                                   C::Siempre,       false},
    {"VC18", "frmCat_BackOfficeCon",               "",    "",                                 "Back Office Ventas",                                  C::Siempre,       false},
    {"VC19", "frmCat_MotivosDevoluciones",         "",    "",                                 "Motivos de Devolucion",                               C::Siempre,       false},
    {"VC21", "frmCat_MotivosAnulaciones",          "",    "",                                 "Motivos Anulaciones",                                 C::Siempre,       false},
    {"VC22", "frmCat_ClienteInternoCon",           "",    "",                                 "Cliente Interno",                                     C::Siempre,       false},
    {"VC23", "frmCat_MotivosDevoluciones",         "MVP", "",                                 "Motivos de Devolucion",                               C::Siempre,       false},
    {"VM0",  "frmMov_PedidosCon",                  "",    "",                                 "Listado de Pedidos",                                  C::Siempre,       false},
    {"VM1",  "frmMov_AutorizacionesPre",           "",    "",                                 "Autorizacion de Pedidos",                             C::Siempre,       false},
    {"VM2",  "frmMov_AutorizacionesCre",           "",    "",                                 "Autorizacion de Pedidos",                             C::Siempre,       false},
    {"VM3",  "frmMov_Facturacion",                 "",    "",                                 "Facturacion de Pedidos",                              C::Siempre,       false},
    {"VM4",  "frmMov_POSPro",                      "",    "",                                 "Punto de Venta (P.O.S.)",                             C::PosAvanzado,   false},
    {"VM4",  "frmMov_POS",                         "",    "",                                 "Punto de Venta (P.O.S.)",                             C::PosManual,     false},
    {"VM4",  "frmMov_POSRetail",                   "",    "",                                 "Punto de Venta (RETAIL P.O.S.)",                      C::PosRetail,     false},
    {"VM5",  "frmMov_Anulaciones",                 "",    "",                                 "Anulacion de Facturas",                               C::Siempre,       false},
    {"VM6",  "frmMov_DevolucionesEnc",             "SOL", "",                                 "Devoluciones",                                        C::Siempre,       false},
    {"VM7",  "frmMov_DevolucionesEnc",             "AUC", "",                                 "Devoluciones",                                        C::Siempre,       false},
    {"VM8",  "frmMov_NotasCreditoCon",             "",    "",                                 "Nota de Credito/Debito",                              C::Siempre,       false},
    {"VM9",  "frmMov_MuestrasCon",                 "",    "",                                 "Consulta de Muestras",                                C::Siempre,       false},
    {"VM10", "frmMov_MuestrasCon2",                "",    "",                                 "Autorizacion de Muestras",                            C::Siempre,       false},
    {"VM11", "frmMov_MuestrasCon3",                "",    "",                                 "Seguimiento de Muestras",                             C::Siempre,       false},
    {"VM12", "frmMov_AdminReserva",                "",    "",                                 "Administracion de Reservas",                          C::Siempre,       false},
    {"VM13", "frmMov_SolAnulaciones",              "",    "",                                 "Solicitud de Anulacion de Factura",                   C::Siempre,       false},
    {"VM14", "frmMov_ConAnula",                    "",    "",                                 "Solicitudes Pendientes",                              C::Siempre,       false},
    {"VM15", "frmMov_RefacturacionV2",             "",    "",                                 "Refacturacion por cambio de Fecha",                   C::ConSap,        false},
    {"VM15", "frmMov_Refacturaciones",             "",    "",                                 "Refacturacion",                                       C::SinSap,        false},
    {"VM16", "frmMov_ComisionesCon",               "",    "",                                 "Comisiones Vendedores",                               C::Siempre,       false},
    {"VM17", "frmTMKMain",                         "",    "",                                 "Menu Telemarketing",                                  C::Siempre,       true},
    {"VM18", "frmMov_NotasAnula",                  "",    "",                                 "Anulacion de Notas de Credito y Debito Electronicas", C::Siempre,       false},
    {"VM19", "frmMov_CartaManifiestoCon",          "",    "",                                 "Manifiesto de Carga y Carta de Porte",                C::Siempre,       false},
    {"VM20", "frmMov_AutorizacionesCot",           "",    "",                                 "Autorizacion de Cotizaciones",                        C::Instalacion23, false},
    {"VM21", "frmMov_FacturacionWS",               "",    "",                                 "Impresion de Facturas de Venta en Linea",             C::Siempre,       false},
    {"VM22", "frmMov_DocumentosAnulados",          "",    "",                                 "Ingreso de Documentos Anulados",                      C::Siempre,       false},
    {"VM23", "frmMov_FiscalPanama",                "",    "",                                 "Impresora Fiscal Panama",                             C::Siempre,       false},
    {"VM24", "frmMov_POSOnlineSelect",             "",    "",                                 "Seleccione Proveedor Online",                         C::Siempre,       false},
    {"VM25", "frmMov_ExportacionesCon",            "",    "",                                 "Control de Exportaciones",                            C::Siempre,       false},
    {"VM28", "frmMov_PedidosCon",                  "B",   "Listado de Pedidos de Back Order", "Listado de Pedidos",                                  C::Siempre,       false},
    {"VO0",  "frmCon_ArticulosCon",                "",    "",                                 "Consulta de Productos (Precios y Existencias)",       C::ConVer2,       false},
    {"VO0",  "frmCon_ArticulosPreciosExistencias", "",    "",                                 "Consulta de Precios y Existencias",                   C::ConVerOtra,    false},
    {"VO1",  "frmCon_Clientes",                    "",    "",                                 "Consulta de Clientes",                                C::Siempre,       false},
    {"VO2",  "frmCon_ConsultaVentas",              "",    "",                                 "Consulta de Ventas",                                  C::Siempre,       false},
    {"VO3",  "frmCon_Facturas",                    "",    "",                                 "Consulta y Reimpresion de Facturas",                  C::Siempre,       false},
    {"VO4",  "frmCon_ClientesMostrador",           "",    "",                                 "Consulta de Clientes de Mostrador",                   C::Siempre,       false},
    {"VO6",  "frmCon_HistoricoPrecio",             "",    "",                                 "Consulta de Precios Modificados",                     C::Siempre,       false},
    {"VO7",  "frmCon_VentaPerdida",                "",    "",                                 "Consulta de Venta Perdida",                           C::Siempre,       false},
    {"VO8",  "frmCon_ArticulosPOS",                "",    "",                                 "Consulta de Precios - POS",                           C::Siempre,       false},
    {"VO9",  "frmCon_Devoluciones",                "",    "",                                 "Consulta de Devoluciones",                            C::Siempre,       false},
    {"VO10", "frmCon_FacturasNVRQ",                "",    "",                                 "Consulta de Facturas",                                C::Siempre,       false},
    {"VR0",  "frmRep_CostoVenta",                  "",    "",                                 "Reporte de Costo de Venta",                           C::Siempre,       false},
    {"VR1",  "frmRep_Facturacion",                 "",    "",                                 "Reporte de Facturacion",                              C::Siempre,       false},
    {"VR2",  "frmRep_CorteComisiones",             "",    "",                                 "Corte de Comisiones",                                 C::Siempre,       false},
    {"VR3",  "frmRep_DescuentosComisiones",        "",    "",                                 "Descuentos de Comisiones",                            C::Siempre,       false},
    {"VR4",  "frmRep_VenProd",                     "",    "",                                 "Reporte de Ventas por Producto",                      C::Siempre,       false},
    {"VR5",  "frmRep_TiempoVenta",                 "",    "",                                 "Reporte de Tiempos de Venta",                         C::Siempre,       false},
    {"VR7",  "frmRep_Muestras",                    "",    "",                                 "Reporte de Muestras",                                 C::Siempre,       false},
    {"VR8",  "frmRep_VentaAnual",                  "",    "",                                 "Comparativo de Venta Anual",                          C::Siempre,       false},
    {"VR9",  "frmRep_ConsumoTrimestral",           "",    "",                                 "Venta Comparativa",                                   C::Siempre,       false},
    {"VR10", "frmRep_ClientesxVendedor",           "",    "",                                 "Excel de Clientes por Vendedor",                      C::Siempre,       false},
    {"VR11", "frmRep_ND",                          "",    "",                                 "Reporte de Notas de Credito",                         C::Siempre,       false},
    {"VR12", "frmRep_Ventas",                      "",    "",                                 "Reporte de Ventas",                                   C::Siempre,       false},
    {"VR13", "frmRep_AsisteLibros",                "",    "",                                 "Aiste Libros - Ventas",                               C::Siempre,       false},
    {"VR14", "frmRep_Comisiones",                  "",    "",                                 "Reportes para Comisiones",                            C::Siempre,       false},
    {"VR15", "frmRep_Financiero",                  "",    "",                                 "Reporte Financiero de Ventas y Costo",                C::Siempre,       false},
    {"VR16", "frmRep_Tiendas",                     "",    "",                                 "Reporte para comisiones de Tiendas",                  C::Siempre,       false},
    {"VA0",  "frmAdm_POS",                         "",    "",                                 "Configuracion de POS",                                C::Siempre,       false},
    {"VA1",  "frmAdm_Facturacion",                 "",    "",                                 "Configuracion de Facturacion",                        C::Siempre,       false},
    {"VA2",  "frmAdm_Conta",                       "",    "",                                 "Contabilizacion de Ventas",                           C::Siempre,       false},
    {"VA3",  "frmAdm_ReservasPos",                 "",    "",                                 "Administracion de Reservas POS",                      C::Siempre,       false},
    {"VA4",  "frmAdm_VeFactura",                   "",    "",                                 "Conciliacion de documentos FEL",                      C::Siempre,       false},
    {"VA5",  "frmAdm_WebStore",                    "",    "",                                 "Administracion WebStore",                             C::Siempre,       false},
    {"VA7",  "frmAdm_eFacturaDocumenta",           "",    "",                                 "Firma Electronica",                                   C::Siempre,       false},
    {"VA8",  "frmAdm_eNCNDDocumenta",              "",    "",                                 "Firma Electronica",                                   C::Siempre,       false},
    {"VE01", "frmFESV_Excluido",                   "07",  "Comprobante de Retención",         "",                                                    C::Siempre,       false},
    {"VE02", "frmFESV_Excluido",                   "14",  "Factura de Sujeto Excluido",       "",                                                    C::Siempre,       false},
    {"VE03", "frmFESV_Envios",                     "",    "",                                 "Identificación de Usuarios",                          C::Siempre,       false},
    {"ZZZ",  "frmSys_Password",                    "",    "",                                 "Cambiar Clave",                                       C::Siempre,       false},
    {"",     "frmAdm_RegeneraCae",                 "",    "",                                 "Regeneracion de CAE",                                 C::Siempre,       false},
    {"",     "frmCat_ClientesData",                "",    "",                                 "Clientes",                                            C::Siempre,       false},
    {"",     "frmCat_ClientesDirecciones",         "",    "",                                 "Direccion",                                           C::Siempre,       false},
    {"",     "frmCat_ClientesDireccionesList",     "",    "",                                 "Direcciones de Entrega",                              C::Siempre,       false},
    {"",     "frmCat_ClientesContactosCon",        "",    "",                                 "Contactos",                                           C::Siempre,       false},
    {"",     "frmCat_ClientesContactosData",       "",    "",                                 "Informacion de Contacto",                             C::Siempre,       false},
    {"",     "frmCat_ClientesPrecursores",         "",    "",                                 "Control de Venta de Precursores",                     C::Siempre,       false},
    {"",     "frmCat_ClientesPrecursoresDocumentos", "",  "",                                 "Documentos Cliente",                                  C::Siempre,       false},
    {"",     "frmCat_SegCanDat",                   "",    "",                                 "Canales de Venta",                                    C::Siempre,       false},
    {"",     "frmCat_TranClienteData",             "",    "",                                 "Transporte Externo",                                  C::Siempre,       false},
    {"",     "frmCat_VendedoresData",              "",    "",                                 "Vendedores",                                          C::Siempre,       false},
    {"",     "frmCat_VendedoresMetas",             "",    "",                                 "Metas",                                               C::Siempre,       false},
    {"",     "frmCat_VendedoresComision",          "",    "",                                 "Comisiones",                                          C::Siempre,       false},
    {"",     "frmCat_CarterasFiltro",              "",    "",                                 "Aplicar Filtro",                                      C::Siempre,       false},
    {"",     "frmCat_CarterasReAsignar",           "",    "",                                 "Re Asignacion de Vendedor",                           C::Siempre,       false},
    {"",     "frmCat_CarterasVA",                  "",    "",                                 "Vendedores Adicionales del Cliente: ",                C::Siempre,       false},
    {"",     "frmMov_PedidosSel",                  "",    "",                                 "Seleccion de Serie",                                  C::Siempre,       false},
    {"",     "frmMov_PedidosData",                 "",    "",                                 "Pedidos",                                             C::Siempre,       false},
    {"",     "frmMov_CargaMasiva",                 "",    "",                                 "Carga Masiva",                                        C::Siempre,       false},
    {"",     "frmInfo",                            "",    "",                                 "Zentiq Info",                                         C::Siempre,       false},
    {"",     "frmInfo_Llamadas",                   "",    "",                                 "Llamadas Telemarketing",                              C::Siempre,       false},
    {"",     "frmMov_NotasCreditoDet1",            "",    "",                                 "Detalle de Linea de Nota de Credito",                 C::Siempre,       false},
    {"",     "frmMov_NotasCreditoRI",              "",    "",                                 "Re impresion de documentos",                          C::Siempre,       false},
    {"",     "frmCat_SeriesFacturasData",          "",    "",                                 "Series Facturas",                                     C::Siempre,       false},
    {"",     "frmCat_SeriesFacturasResolucionesCon", "",  "",                                 "Resolcuiones Serie: ",                                C::Siempre,       false},
    {"",     "frmCat_SeriesFacturasResolucionesData", "", "",                                 "Resolcuiones Serie: ",                                C::Siempre,       false},
    {"",     "frmCat_SeriesPedidosData",           "",    "",                                 "Series Pedidos",                                      C::Siempre,       false},
    {"",     "frmCat_SeriesPedidosBodegas",        "",    "",                                 "Bodegas de las que puede Vender",                     C::Siempre,       false},
    {"",     "frmMov_FacturasSinFirma",            "",    "",                                 "Facturas sin firma electronica - Doble click en factura para generar firma", C::Siempre, false},
    {"",     "frmMov_FacturacionAju",              "",    "",                                 "Reasignacion de entregas",                            C::Siempre,       false},
    {"",     "frmMov_FacturacionManual",           "",    "",                                 "Facturacion Manual",                                  C::Siempre,       false},
    {"",     "frmMov_CobrosData",                  "",    "",                                 "Detalle de Cobro",                                    C::Siempre,       false},
    {"",     "frmMov_CobrosEfe",                   "",    "",                                 "Efectivo",                                            C::Siempre,       false},
    {"",     "frmMov_CobrosChe",                   "",    "",                                 "Cheque",                                              C::Siempre,       false},
    {"",     "frmMov_CobrosTC",                    "",    "",                                 "Cobro con Tarjeta de Credito",                        C::Siempre,       false},
    {"",     "frmCat_LotesDocumentos",             "",    "",                                 "Documentos del Lote",                                 C::Siempre,       false},
    {"",     "frmCat_LotesDocumentosData",         "",    "",                                 "Detalle del Documento",                               C::Siempre,       false},
    {"",     "frmCat_LotesDocumentosTipos",        "",    "",                                 "Tipos de Documentos",                                 C::Siempre,       false},
    {"",     "frmAdm_FiscalPanama",                "",    "",                                 "Impresora Fiscal Panama",                             C::Siempre,       false},
    {"",     "frmCat_ListasPreciosData",           "",    "",                                 "Listados de Precios",                                 C::Siempre,       false},
    {"",     "frmCat_ListasPreciosArt",            "",    "",                                 "Articulos en lista de precios",                       C::Siempre,       false},
    {"",     "frmCat_ListasPreciosPre",            "",    "",                                 "Precio",                                              C::Siempre,       false},
    {"",     "frmCat_ListasPreciosCos",            "",    "",                                 "Modificacion Manual de Costo",                        C::Siempre,       false},
    {"",     "frmCat_ListasPreciosEsp",            "",    "",                                 "Articulos Incluidos en este Listado de Precios",      C::Siempre,       false},
    {"",     "frmCat_ListasPreciosAut",            "",    "",                                 "Autorizacion de Listados de Precios",                 C::Siempre,       false},
    {"",     "frmCat_ListasPreciosCli",            "",    "",                                 "Clientes en listado de precios",                      C::Siempre,       false},
    {"",     "frmCat_ListasPreciosAuditoria",      "",    "",                                 "Auditoria de Precios",                                C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasCon",       "",    "",                                 "Regiones Geograficas para Precios",                   C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasData",      "",    "",                                 "Regiones Geograficas para Precios",                   C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasFamiliasCon", "",  "",                                 "Familias Region",                                     C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasFamiliasAdd", "",  "",                                 "Familias Region",                                     C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasPedidosCon", "",   "",                                 "Series Region",                                       C::Siempre,       false},
    {"",     "frmCat_ListasPreciosZonasPedidosAdd", "",   "",                                 "Series Region",                                       C::Siempre,       false},
    {"",     "frmCat_ListasPreciosEspAdd",         "",    "",                                 "Agregar Articulos al Listado Especial",               C::Siempre,       false},
    {"",     "frmCat_ListasPreciosEspData",        "",    "",                                 "Precios Especiales",                                  C::Siempre,       false},
    {"",     "frmCat_ListasPreciosConsumos",       "",    "",                                 "Detalle de Consumos",                                 C::Siempre,       false},
    {"",     "frmMov_PedidosArtCon2",              "",    "",                                 "Agregar articulo al pedido",                          C::Siempre,       false},
    {"",     "frmMov_PedidosArtData",              "",    "",                                 "Ingrese cantidad a operar",                           C::Siempre,       false},
    {"",     "frmCon_Reservas",                    "",    "",                                 "Integracion de Reservas",                             C::Siempre,       false},
    {"",     "frmCon_FacturasData",                "",    "",                                 "Consulta de Factura",                                 C::Siempre,       false},
    {"",     "frmCon_FacturasImprimir",            "",    "",                                 "Re Impresion de Facturas",                            C::Siempre,       false},
    {"",     "frmMov_POSCon",                      "",    "",                                 "Consulta de Clientes Mostrador",                      C::Siempre,       false},
    {"",     "frmMov_POSRetailArtCon",             "",    "",                                 "Consulta de Articulos",                               C::Siempre,       false},
    {"",     "frmMov_POSRetailArtData",            "",    "",                                 "Ingrese cantidad y precio",                           C::Siempre,       false},
    {"",     "frmMov_POSRetailAbrirPedido",        "",    "",                                 "Abrir Pedido",                                        C::Siempre,       false},
    {"",     "frmMov_POSRetailCliente",            "",    "",                                 "Registro de Venta Perdida",                           C::Siempre,       false},
    {"",     "frmMov_PosRetailReservas",           "",    "",                                 "Integracion de Reservas",                             C::Siempre,       false},
    {"",     "frmCat_ArticulosFotos",              "",    "",                                 "Imagenes/Fotografias de la presentacion",             C::Siempre,       false},
    {"",     "frmCon_ExistenciaTiendas",           "",    "",                                 "Existencias en otras Tiendas",                        C::Siempre,       false},
    {"",     "frmMov_AutorizacionesPreData",       "",    "",                                 "Desgloce del Pedido",                                 C::Siempre,       false},
    {"",     "frmMov_AutorizacionesCreData",       "",    "",                                 "Desgloce del Pedido",                                 C::Siempre,       false},
    {"",     "frmMov_AutorizacionesCrePed",        "",    "",                                 "Pedidos Pendientes de Facturar",                      C::Siempre,       false},
    {"",     "frmMov_AutorizacionesCotData",       "",    "",                                 "Autorizacion de Cotizaciones",                        C::Siempre,       false},
    {"",     "frmCon_Notas",                       "",    "",                                 "Instrucciones del pedido",                            C::Siempre,       false},
    {"",     "frmCat_POSData",                     "",    "",                                 "Definicion POS",                                      C::Siempre,       false},
    {"",     "frmCat_PosEquiposCON",               "",    "",                                 "Equipos [",                                           C::Siempre,       false},
    {"",     "frmCat_POSEquiposData",              "",    "",                                 "Equipos []",                                          C::Siempre,       false},
    {"",     "frmRep_FacturacionRespaldo",         "",    "",                                 "Generacion de Documentos",                            C::Siempre,       false},
    {"",     "frmMov_CortesComixCon",              "",    "",                                 "Control de Cortes de Comisiones",                     C::Siempre,       false},
    {"",     "frmMov_ComisionesMetas",             "",    "",                                 "Seleccione Fecha",                                    C::Siempre,       false},
    {"",     "frmMov_ComisionesCargaMetas",        "",    "",                                 "Cargar Metas",                                        C::Siempre,       false},
    {"",     "frmCat_VendedoresTablas",            "",    "",                                 "Tabla de Medicion de Metas",                          C::Siempre,       false},
    {"",     "frmCat_AgenciasData",                "",    "",                                 "Agencias/Tiendas",                                    C::Siempre,       false},
    {"",     "frmCat_AgenciasSB",                  "",    "",                                 "Marque los pertenecientes a esta Sucursal",           C::Siempre,       false},
    {"",     "frmCat_AgenciasMM",                  "",    "",                                 "Maximos y Minimos =>",                                C::Siempre,       false},
    {"",     "frmCat_AgenciasMMAdd",               "",    "",                                 "Adicionar MM",                                        C::Siempre,       false},
    {"",     "frmCat_AgenciasMMData",              "",    "",                                 "Modificar Máximos y Mínimos",                         C::Siempre,       false},
    {"",     "frmCat_AgenciasPlazasCon",           "",    "",                                 "Asignacion de Colaboradores y Plazas",                C::Siempre,       false},
    {"",     "frmCat_AgenciasPlazasData",          "",    "",                                 "Asignacion de Colaboradores y Plazas",                C::Siempre,       false},
    {"",     "frmCat_AgenciasRegionesCon",         "",    "",                                 "Regiones",                                            C::Siempre,       false},
    {"",     "frmCat_AgenciasRegionesData",        "",    "",                                 "Regiones",                                            C::Siempre,       false},
    {"",     "frmCat_BackOfficeVendedores",        "",    "",                                 "Vendedores de: ",                                     C::Siempre,       false},
    {"",     "frmCat_ClasificacionesData",         "",    "",                                 "Clasificaciones de Negocios",                         C::Siempre,       false},
    {"",     "frmCat_ClasificacionesArt",          "",    "",                                 "Articulos en Clasificacion",                          C::Siempre,       false},
    {"",     "frmCat_ClasificacionesCli",          "",    "",                                 "Clientes en Clasificacion",                           C::Siempre,       false},
    {"",     "frmCat_DescripcionesVentaData",      "",    "",                                 "Grupos de Descripciones de Venta",                    C::Siempre,       false},
    {"",     "frmCat_DescripcionesVentaCli",       "",    "",                                 "GRUPO: ",                                             C::Siempre,       false},
    {"",     "frmCat_ClienteInternoData",          "",    "",                                 "Cliente Interno",                                     C::Siempre,       false},
    {"",     "frmCat_ClienteInternoDet",           "",    "",                                 "Listado de Productos",                                C::Siempre,       false},
    {"",     "frmCon_ArtTransito",                 "",    "",                                 "Transitos de:",                                       C::Siempre,       false},
    {"",     "frmCon_ArtCostoVenta",               "",    "",                                 "Historial de Costo y Precio de Venta",                C::Siempre,       false},
    {"",     "frmCat_ReguladosData",               "",    "",                                 "Articulos Regulados",                                 C::Siempre,       false},
    {"",     "frmCat_ListasPreciosAuditoriaFamilias", "", "",                                 "Seleccionar Familias",                                C::Siempre,       false},
};

// The one map from window name to factory, shared by the functions below. It is a local static so
// that it is built at first use, which lets code that runs during static initialisation register a
// window before this file's own globals exist. It returns a reference because callers change the
// map through it; a copy would lose every registration. There is no lock, so calls from several
// threads at once would need one.
QHash<QString, FabricaVentana>& fabricas()
{
    static QHash<QString, FabricaVentana> f;
    return f;
}

// Stands in for a window that is not built yet: its caption and a way back.
class VentanaPendiente : public ui::Ventana {
public:
    explicit VentanaPendiente(const QString& titulo)
    {
        // Giving the layout this widget as parent also installs it as the widget's layout. The
        // label and the button below are children of the same widget, so Qt deletes all three with
        // the window and none needs a delete of its own.
        auto* layout = new QVBoxLayout(this);
        // The label shows its text as rich text, so the title is escaped before it goes between
        // the bold marks. Without that, an ampersand or a less-than sign in a title would be read
        // as markup and part of the title could vanish. The same title goes unescaped to the
        // window's title bar, which takes plain text.
        auto* aviso = new QLabel(QStringLiteral("<b>%1</b><br><br>Esta opcion aun no esta disponible en esta version.").arg(titulo.toHtmlEscaped()), this);
        aviso->setObjectName(QStringLiteral("lAviso"));
        aviso->setAlignment(Qt::AlignCenter);
        // Word wrap lets a long title break over several lines; without it the longest line would
        // set the minimum width of the window.
        aviso->setWordWrap(true);
        // The icon comes from the current style, so it follows the desktop's look and needs no
        // image resource.
        auto* salir = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Salir"), this);
        salir->setObjectName(QStringLiteral("cSalir"));
        // close() is a slot inherited from QWidget, so the class needs no slot of its own. Closing
        // only hides the window unless it carries Qt::WA_DeleteOnClose, which this constructor
        // does not set; whoever shows the window decides whether closing also frees it.
        connect(salir, &QPushButton::clicked, this, &QWidget::close);
        // The stretch factors, 1 for the text and 0 for the button, give extra height to the text,
        // so the button stays at its own height in the lower right corner when the window grows.
        layout->addWidget(aviso, 1);
        layout->addWidget(salir, 0, Qt::AlignRight);
        resize(480, 200);
    }
};

// Tells whether a row may be used right now. Nothing is remembered: the INI file, the parameters
// and the database are asked again at each call, so a changed setting counts from the next menu
// choice. Some cases are true only in relation to the row before them in the table, so a result
// means "use this row if no earlier row of the same code was taken" and not "this is the right
// window". PosRetail can also show an error box, so do not call this just to look.
bool condicion(Cuando c)
{
    using namespace Funciones;
    // A lambda, so that the file is read only in the cases that need it. The comparison is exact:
    // "S" is yes, while "s", "SI", an empty value or a missing key, which gives the empty default,
    // all count as no. Choosing a window for VM4 can read this key twice, once for PosAvanzado and
    // once for PosManual.
    auto manuales = [] { return LeerIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("MANUALES"), QString()) == QLatin1String("S"); };
    switch (c) {
    case C::Siempre: return true;
    case C::PosAvanzado:
        // Both keys must agree, and TipoPOS is not read when MANUALES is not "S". With MANUALES=S
        // and TipoPOS=A this case holds and VM4 opens frmMov_POSPro; with MANUALES=S and any other
        // TipoPOS it fails and the next VM4 row is tried.
        return manuales() && LeerIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("TipoPOS"), QString()) == QLatin1String("A");
    // This is also true when PosAvanzado is, since it tests only the first of the two keys. The
    // frmMov_POS row must therefore stay below the frmMov_POSPro row; in the other order the
    // advanced window would never be chosen.
    case C::PosManual: return manuales();
    // The last resort of VM4, reached when MANUALES is not "S". Unlike the two cases before it,
    // this one goes to the database and may show a message, which is why its row comes after the
    // two that are settled from the INI file. Placed first, it would query the server, and perhaps
    // show an error, on a machine set up for the manual windows.
    case C::PosRetail: {
        db::RecordSet rs;
        // A failed query answers no. As no VM4 row follows this one, ElegirVentana() then returns
        // null and no point of sale window is chosen.
        if (!Consultar(db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QStringLiteral("07")), rs)) return false;
        // The query can succeed and still carry a message from the procedure. Here an empty text
        // means the retail window may open, and any text means it may not; the rows themselves are
        // not looked at.
        const QString error = db::leerRespuesta(rs).texto;
        if (error.isEmpty()) return true;
        // The message is shown at this point because the caller gets only true or false and could
        // not tell the user the reason.
        MostrarError(error);
        return false;
    }
    // Only the presence of the parameter counts here, not its value. ConSap and SinSap are exact
    // opposites, so one of the two VM15 rows applies whichever way the answer goes:
    // frmMov_RefacturacionV2 when the parameter exists, frmMov_Refacturaciones when it does not.
    // Without the parameter the question is asked twice, once for each row.
    case C::ConSap: return ExisteParametro(QStringLiteral("SAP"));
    case C::SinSap: return !ExisteParametro(QStringLiteral("SAP"));
    // The value is compared as text, so "2" matches while "02" or "2 " does not. A missing
    // parameter reads as empty text and fails as well, which leaves VO0 to its second row,
    // frmCon_ArticulosPreciosExistencias.
    case C::ConVer2: return LeerParametro(QStringLiteral("ConVer")) == QLatin1String("2");
    // It answers true without looking at the parameter, because ElegirVentana() gets here only
    // after ConVer2 has failed. Moved above the ConVer2 row, it would win every time and
    // frmCon_ArticulosCon would never be chosen for VO0.
    case C::ConVerOtra: return true;  // the row after ConVer2
    // VM20 has this single row, so with another installation number no row applies and
    // ElegirVentana() returns null for that code.
    case C::Instalacion23: return Sesion::gIdInstalacion == 23;
    }
    // Reached only by a value that has no case above. A new Cuando value needs its own case; until
    // it has one, it ends here and ElegirVentana() passes over its rows.
    return false;
}

}  // namespace

// Gives the whole table, including the rows with an empty code, which are windows that no menu
// code opens. The reference, and any pointer to a row, stays good while the program runs because
// the vector is constant. The table is filled during static initialisation, so unlike fabricas()
// it should not be read from the initialisers of other files, which may run before it is filled.
const std::vector<EntradaRegistro>& TablaRegistro() { return kTabla; }

// Collects the rows of one code in table order, without asking their conditions. The order matters
// to ElegirVentana(), which takes the first that applies, so do not sort the result. "VM4" gives
// three rows, frmMov_POSPro, frmMov_POS and frmMov_POSRetail; "VC0" gives one; "VC20", which is
// not in the table, gives an empty list.
std::vector<const EntradaRegistro*> EntradasDe(const QString& codigo)
{
    std::vector<const EntradaRegistro*> out;
    // The loop variable must be a reference: its address goes into the result, and a copy would
    // leave a pointer to something that ends with each turn. The first test reads the first
    // character of the code and skips rows without one, so an empty codigo finds nothing instead
    // of all the windows that have no menu code. It also means that a row must give "" for a
    // missing code and never a null pointer.
    for (const auto& e : kTabla)
        if (*e.codigo && codigo == QLatin1String(e.codigo)) out.push_back(&e);
    return out;
}

// Finds a row by window name, for windows opened by other windows and not from the menu. A window
// can stand in several rows, and then the first wins: frmCat_SegCanCon gives the VC12 row with tag
// "C", not VC13 with "S", and frmMov_PedidosCon gives VM0, not VM28. Moving such rows therefore
// changes the default tag and caption of a window opened by name. Conditions are not asked, and an
// unknown name gives null.
const EntradaRegistro* EntradaVentana(const QString& ventana)
{
    // The comparison is case sensitive, so a name must be spelled just as in the table.
    // "frmMov_PosRetailReservas" is found, for example, while "frmMov_POSRetailReservas" is not.
    for (const auto& e : kTabla)
        if (ventana == QLatin1String(e.ventana)) return &e;
    return nullptr;
}

void RegistrarVentana(const QString& ventana, FabricaVentana fabrica)
{
    // Empty factories are never stored, which keeps one rule for the whole map: a name that is
    // present has something to call. VentanaRegistrada() depends on it, as it looks only for the
    // name. Removing a name that is not there does nothing.
    if (fabrica)
        fabricas().insert(ventana, std::move(fabrica));
    else
        fabricas().remove(ventana);
}

bool VentanaRegistrada(const QString& ventana) { return fabricas().contains(ventana); }

QStringList VentanasRegistradas()
{
    // The keys of a QHash come in no fixed order, which can differ from one run to the next, so
    // they are sorted to give the same list each time. Each name appears once, because insert()
    // replaces an existing entry. The sort is case sensitive, with capitals first:
    // "frmCat_POSData" comes before "frmCat_PosEquiposCON".
    QStringList nombres = fabricas().keys();
    nombres.sort();
    return nombres;
}

// The answer belongs to the window and not to the row, so rows that share a window change
// together: once frmCat_SegCanCon is registered, both VC12 and VC13 count as built.
bool Construida(const EntradaRegistro& entrada) { return VentanaRegistrada(QLatin1String(entrada.ventana)); }

void Registrar()
{
    // The factory makes a new window at each call and passes the arguments on, with the tag
    // already filled in by CrearVentana(). It keeps no pointer to the window.
    RegistrarVentana(QStringLiteral("frmSys_Password"), [](const ArgumentosVentana& a) -> QWidget* { return new frmSys_Password(a); });
}

// Builds the window of a row and does not return null: if there is no factory, or the factory
// gives nothing, the result is a VentanaPendiente. The steps have an order. The tag is settled
// first because the factory receives it, the widget is built next, and the tag and the menu's
// caption are put on the finished widget last. The row's condition is not asked, so a caller
// starting from a menu code should come through ElegirVentana(). The widget is neither shown nor
// given a parent here.
QWidget* CrearVentana(const EntradaRegistro& entrada, const ArgumentosVentana& argumentos, const QString& tituloOpcion)
{
    const QString nombre = QLatin1String(entrada.ventana);
    // Captions hold accented letters, as in "Comprobante de Retención", so they are read as UTF-8;
    // read as Latin-1, each such letter would turn into two wrong characters. The window name on
    // the line above is plain ASCII, where both readings give the same text.
    const QString caption = QString::fromUtf8(entrada.caption);
    // Works on a copy because the caller's arguments are constant and may be used again for
    // another window.
    ArgumentosVentana a = argumentos;
    // The row's tag is only a default, and a tag the caller gives wins. Opening VC12 with no tag
    // passes "C" to the factory; with "S" in the arguments, "S" is passed. As an empty tag means
    // "not given", a caller cannot ask for an empty tag on a row that has one.
    if (a.tag.isEmpty()) a.tag = QString::fromUtf8(entrada.tag);
    QWidget* w = nullptr;
    // A lookup with constFind() leaves the map as it was. Writing fabricas()[nombre] instead would
    // insert an empty factory for each missing name, and VentanaRegistrada() would from then on
    // report that window as built.
    const auto f = fabricas().constFind(nombre);
    // The factory is called in place, through an iterator into the map. A factory must therefore
    // not register or remove windows while it builds one, since that can move or destroy the very
    // function that is running. Creating another window from inside it is fine, because that only
    // reads the map.
    if (f != fabricas().constEnd() && *f) w = (*f)(a);
    // Covers both ways of having no window, a missing factory and a factory that returned null, so
    // the code below can use w without a test.
    if (!w) {
        QString titulo = !caption.isEmpty() ? caption : QString::fromUtf8(entrada.titulo);
        if (titulo.isEmpty()) titulo = tituloOpcion;
        w = new VentanaPendiente(titulo);
        w->setObjectName(nombre);
        w->setWindowTitle(titulo);
    }
    // The tag reaches a window twice: in the arguments, while it is being built, and here on the
    // finished widget. A window's constructor can therefore use only the one in the arguments, as
    // this line has not run yet. An empty tag is not set, which leaves alone a tag the window may
    // have given itself.
    if (!a.tag.isEmpty()) ui::setTag(w, a.tag);
    // This has to follow construction, because a window usually sets its own title while it is
    // built and would overwrite an earlier one. VM28 shows why it is needed: it opens the same
    // frmMov_PedidosCon as VM0, but must read "Listado de Pedidos de Back Order". With an empty
    // caption the window keeps the title it has.
    if (!caption.isEmpty()) w->setWindowTitle(caption);
    // No pointer to the widget is kept here, so from this point its lifetime is the caller's
    // concern: it needs a parent, Qt::WA_DeleteOnClose or a delete.
    return w;
}

// Opens a window by name, with the tag and caption of the first row that has it. The caption
// follows the row and not the tag, so a caller that passes another tag still gets the first row's
// caption. The row's condition is not asked: naming the window is taken as the choice.
QWidget* CrearVentana(const QString& ventana, const ArgumentosVentana& argumentos)
{
    const EntradaRegistro* e = EntradaVentana(ventana);
    return e ? CrearVentana(*e, argumentos) : nullptr;
}

// Chooses the window of a menu code by asking the conditions of its rows from top to bottom and
// stopping at the first that holds. For VM4 with MANUALES=S and TipoPOS=B, PosAvanzado fails,
// PosManual holds, and frmMov_POS is returned without the retail query being run. A code may thus
// have overlapping conditions as long as the narrower one stands first. The result can change
// between calls, since the settings are read anew, so it should be asked for at each use and not
// kept.
const EntradaRegistro* ElegirVentana(const QString& codigo)
{
    // The list is a temporary that lives until the loop ends, but its pointers lead into the
    // constant table, so the row returned stays valid after the list is gone.
    for (const EntradaRegistro* e : EntradasDe(codigo))
        if (condicion(e->cuando)) return e;
    // Null has two meanings that the caller cannot tell apart: the code has no row, as with
    // "VC20", or it has rows and none applies, as with VM20 outside installation 23. In the retail
    // case a message may already have been shown.
    return nullptr;
}

// Gives the one ServiciosMenu of the program, built with its defaults at the first call. The
// reference can be written through, so a change made by one caller is seen by all the others,
// including those that kept the reference from an earlier call. Code that replaces something in it
// for a while, such as a test, has to put the old value back.
ServiciosMenu& Servicios()
{
    static ServiciosMenu s;
    return s;
}

}  // namespace shell
