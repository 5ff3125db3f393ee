/*
 * Edits one invoice series over five tabs, either a new one or one loaded by its key. The
 * constructor lays out the widgets; the first show fills the lists, loads the series unless it is
 * new, and then applies the single-series mode held in sfUnica_. Choosing a type, currency, branch
 * or cost centre refills the lists that depend on it. Grabar copies the widgets into one Valores,
 * passes that copy through checks in stages, writes it, refreshes the list window that opened this
 * one and closes.
 */
#include "catalog/frmcat_seriesfacturasdata.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "catalog/frmcat_seriesfacturas.h"
#include "db/respuesta.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zconsultas2.h"
#include "ui/cajacuenta.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace frmCat_SeriesFacturasDataLogica;
using catalog::Elegir;

namespace {

// A caption and its control in a grid row.
void fila(QGridLayout* g, int r, int c, const QString& caption, QWidget* w, int ancho = 1)
{
    // The label is placed on the control's own parent, so the control must already have been
    // created on the page or group that owns the grid.
    g->addWidget(new QLabel(caption, w->parentWidget()), r, c);
    // ancho counts grid columns from c + 1: the description, at column 0 with 3, covers columns 1
    // to 3 and so runs under the right-hand pair.
    g->addWidget(w, r, c + 1, 1, ancho);
}

QLineEdit* caja(QWidget* padre, const char* nombre, int largo = 0)
{
    auto* c = ui::control<QLineEdit>(padre, nombre);
    // With 0 the limit of QLineEdit itself stays. The maximum also cuts text set by code, so a
    // length below that of the stored value would shorten it on loading and the next save would
    // write it shortened.
    if (largo > 0) c->setMaxLength(largo);
    ui::SeleccionarAlEntrar(c);
    return c;
}

// The digits stay text: nothing here turns them into a number, and valores() takes the content of
// the box as it stands.
QLineEdit* cajaDigitos(QWidget* padre, const char* nombre, int largo)
{
    QLineEdit* c = caja(padre, nombre, largo);
    ui::FiltrarSoloDigitos(c);
    return c;
}

QComboBox* lista(QWidget* padre, const char* nombre)
{
    auto* c = ui::control<QComboBox>(padre, nombre);
    // The combo asks for the width of 18 characters whatever its longest entry is, so a long
    // caption read from the database does not stretch the grid.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(18);
    Funciones::PrepararCombo(c);
    return c;
}

// Fills a list whose choices need no query. Each pair is the caption shown and the code stored;
// captions are read as UTF-8 because they may hold accents, codes as Latin-1.
void filasFijas(QComboBox* c, std::initializer_list<std::pair<const char*, const char*>> filas)
{
    Funciones::PrepararCombo(c);
    for (const auto& [texto, codigo] : filas) Funciones::AgregarFilaCombo(c, QString::fromUtf8(texto), QLatin1String(codigo));
}

QString codigo(const QComboBox* c)
{
    return Funciones::CodigoCombo(c);
}

}  // namespace

// The tag is ignored for a new series, which leaves serieAbierta_ empty; otherwise it is the key
// that cargar() reads.
frmCat_SeriesFacturasData::frmCat_SeriesFacturasData(const shell::ArgumentosVentana& a)
    : origen_(a.origen), nuevo_(a.nuevo), serieAbierta_(a.nuevo ? QString() : a.tag)
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturasData"));
    setWindowTitle(QStringLiteral("Series Facturas"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_SeriesFacturasData::construir()
{
    tabs_ = ui::control<QTabWidget>(this, "Tabs");
    tabs_->addTab(pestanaGeneral(), QStringLiteral("General"));
    tabs_->addTab(pestanaContable(), QStringLiteral("Contable"));
    tabs_->addTab(pestanaImpresion(), QStringLiteral("Impresion"));
    tabs_->addTab(pestanaFECA(), QStringLiteral("F.E. C.A."));
    tabs_->addTab(pestanaSAP(), QStringLiteral("SAP"));
    // Each page is named after its caption. avisar() also finds tabs by caption, so a changed
    // caption must be changed in the warnings that name that tab too.
    for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setObjectName(tabs_->tabText(i));

    auditoria_ = new catalog::PanelAuditoria(this);
    auto* grabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    // Enter moves between the controls through EnterAvanza, so neither button may take that key as
    // its default action.
    grabar->setAutoDefault(false);
    salir->setAutoDefault(false);
    auto* pie = new QHBoxLayout;
    pie->addWidget(auditoria_, 1);
    auto* botones = new QVBoxLayout;
    botones->addStretch();
    botones->addWidget(grabar);
    botones->addWidget(salir);
    pie->addLayout(botones);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tabs_, 1);
    lay->addLayout(pie);
    resize(800, 470);

    ui::EnterAvanza(this);
    connect(grabar, &QPushButton::clicked, this, &frmCat_SeriesFacturasData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    // activated is sent only when the user picks an entry. Choices set by code in cargar()
    // therefore do not run these handlers, which would empty the dependent lists while a series is
    // being loaded.
    connect(tipo_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirTipo);
    connect(moneda_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirMoneda);
    connect(sucursal_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirSucursal);
    connect(centro_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirCentro);
    // Lets eventFilter() see F1 and double clicks before the box handles them.
    fesvZip_->installEventFilter(this);
}

QWidget* frmCat_SeriesFacturasData::pestanaGeneral()
{
    // Created without a parent: addTab() in construir() takes ownership of the page, and with it
    // of the controls made on it. The other pages work the same way.
    auto* p = new QWidget;
    serie_ = caja(p, "Serie", 10);
    ui::FiltrarMayusculas(serie_);
    descripcion_ = caja(p, "Descripcion", 100);
    correlativo_ = cajaDigitos(p, "Correlativo", 9);
    tipo_ = lista(p, "Tipo");
    // Code "M" has effects beyond this list: it holds the check list at "N" and disables the CxC
    // transaction when the user picks it.
    filasFijas(tipo_, {{"Facturas de POS", "M"}, {"Facturas de Con Pedido", "T"}});
    moneda_ = lista(p, "IdMoneda");
    // This list and seriePedido_ get no rows here, because theirs depend on the currency and the
    // type; llenarTransacciones() and llenarSeriesPedido() read them later.
    cxc_ = lista(p, "CXC_Transaccion");
    seriePedido_ = lista(p, "SeriePedido");
    agencia_ = lista(p, "IdAgencia");
    formato_ = lista(p, "Formato");
    largo_ = caja(p, "Largo", 7);
    ui::FiltrarNumero(largo_);
    tipoR_ = lista(p, "TipoR");
    filasFijas(tipoR_, {{"Venta Local", "SVTA"}, {"Exportacion", "SEXP"}});
    anula_ = lista(p, "Anula");
    filasFijas(anula_, {{"Anulacion Directa", "D"}, {"Anulacion Por Solicitud", "A"}, {"Anulacion Solo con NC", "O"}});
    checklist_ = lista(p, "Checklist");
    filasFijas(checklist_, {{"S", "S"}, {"N", "N"}});
    ccNC_ = lista(p, "ccNC");
    ccNA_ = lista(p, "ccNA");

    // Each row holds two pairs of caption and control, in columns 0-1 and 2-3. Qt's default tab
    // order follows the order in which the controls were created above, not their place in this
    // grid.
    auto* g = new QGridLayout(p);
    fila(g, 0, 0, QStringLiteral("Serie:"), serie_);
    fila(g, 1, 0, QStringLiteral("Descripcion:"), descripcion_, 3);
    fila(g, 2, 0, QStringLiteral("Correlativo:"), correlativo_);
    fila(g, 3, 0, QStringLiteral("Tipo de Serie:"), tipo_);
    fila(g, 4, 0, QStringLiteral("Moneda:"), moneda_);
    fila(g, 5, 0, QStringLiteral("Transaccion en CxC:"), cxc_);
    fila(g, 6, 0, QStringLiteral("Serie de Pedido:"), seriePedido_);
    fila(g, 7, 0, QStringLiteral("Agencia:"), agencia_);
    fila(g, 2, 2, QStringLiteral("Formato Impresion:"), formato_);
    fila(g, 3, 2, QStringLiteral("Largo en Pulgadas:"), largo_);
    fila(g, 4, 2, QStringLiteral("Tipo Venta:"), tipoR_);
    fila(g, 5, 2, QStringLiteral("Forma de Anular:"), anula_);
    fila(g, 6, 2, QStringLiteral("Imprime Check List:"), checklist_);
    fila(g, 7, 2, QStringLiteral("Transaccion NCR:"), ccNC_);
    fila(g, 8, 2, QStringLiteral("Transaccion NAB:"), ccNA_);
    // The two control columns share the spare width equally, and row 9, just below the last one
    // used, takes the spare height.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(9, 1);
    return p;
}

QWidget* frmCat_SeriesFacturasData::pestanaContable()
{
    auto* p = new QWidget;
    auto cuenta = [p](const char* nombre) {
        auto* c = ui::control<ui::CajaCuenta>(p, nombre);
        return c;
    };
    cuentaCaja_ = cuenta("IdCuentaCaja");
    cuentaClientes_ = cuenta("IdCuentaClientes");
    cuentaIva_ = cuenta("IdCuentaIva");
    cuentaVentas_ = cuenta("IdCuentaVentas");
    // Branch, cost centre and section form a chain: only the branches are read on opening, and
    // each choice fills the next list.
    sucursal_ = lista(p, "IdSucursal");
    centro_ = lista(p, "IdCentroCosto");
    seccion_ = lista(p, "IdSeccion");
    face_ = lista(p, "Face");
    filasFijas(face_, {{"S", "S"}, {"N", "N"}});
    establecimiento_ = cajaDigitos(p, "Establecimiento", 9);
    exportaciones_ = ui::control<QCheckBox>(p, "chkExportaciones");

    auto* g = new QGridLayout(p);
    fila(g, 0, 0, QStringLiteral("Cuenta Caja (D):"), cuentaCaja_);
    fila(g, 1, 0, QStringLiteral("Cuenta Clientes (D):"), cuentaClientes_);
    fila(g, 2, 0, QStringLiteral("Cuenta IVA (H):"), cuentaIva_);
    fila(g, 3, 0, QStringLiteral("Cuenta Ventas (H):"), cuentaVentas_);
    fila(g, 0, 2, QStringLiteral("Sucursal:"), sucursal_);
    fila(g, 1, 2, QStringLiteral("Centro de Costo:"), centro_);
    fila(g, 2, 2, QStringLiteral("Seccion:"), seccion_);
    fila(g, 4, 0, QStringLiteral("Es Electronica:"), face_);
    fila(g, 5, 0, QStringLiteral("No. Establecimiento:"), establecimiento_);
    fila(g, 6, 0, QStringLiteral("Exportaciones:"), exportaciones_);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(7, 1);
    return p;
}

QWidget* frmCat_SeriesFacturasData::pestanaImpresion()
{
    auto* p = new QWidget;
    razonSocial_ = caja(p, "RazonSocial", 150);
    nombreComercial_ = caja(p, "NombreComercial", 150);
    direccion_ = caja(p, "Direccion", 250);
    direccionRS_ = caja(p, "DireccionRS", 250);
    municipio_ = caja(p, "Municipio", 100);
    departamento_ = caja(p, "Departamento", 100);
    nit_ = caja(p, "Nit", 20);
    codigoPostal_ = caja(p, "CodigoPostal", 20);
    cai_ = caja(p, "Cai", 100);

    auto* g = new QGridLayout(p);
    fila(g, 0, 0, QStringLiteral("Razón Social:"), razonSocial_);
    fila(g, 1, 0, QStringLiteral("Nombre Comercial:"), nombreComercial_);
    fila(g, 2, 0, QStringLiteral("Direccion:"), direccion_);
    fila(g, 3, 0, QStringLiteral("Direccion Razon Social:"), direccionRS_);
    fila(g, 4, 0, QStringLiteral("Municipio:"), municipio_);
    fila(g, 5, 0, QStringLiteral("Departamento:"), departamento_);
    fila(g, 6, 0, QStringLiteral("Nit / RTN:"), nit_);
    fila(g, 7, 0, QStringLiteral("Codigo Postal:"), codigoPostal_);
    fila(g, 8, 0, QStringLiteral("CAI:"), cai_);
    g->setColumnStretch(1, 1);
    g->setRowStretch(9, 1);
    return p;
}

QWidget* frmCat_SeriesFacturasData::pestanaFECA()
{
    auto* p = new QWidget;
    // These controls are children of the group box and not of the page itself. avisar() still
    // finds their tab, because isAncestorOf() looks through every level.
    auto* hn = new QGroupBox(QStringLiteral("HONDURAS"), p);
    hnEstablecimiento_ = cajaDigitos(hn, "hnEstablecimiento", 3);
    hnPEmision_ = cajaDigitos(hn, "hnPEmision", 3);
    hnCodigoDoc_ = cajaDigitos(hn, "hnCodigoDoc", 2);
    hnCorrelativoInicial_ = cajaDigitos(hn, "hnCorrelativoInicial", 9);
    hnCorrelativoFinal_ = cajaDigitos(hn, "hnCorrelativoFinal", 9);
    hnFechaInicial_ = ui::control<ui::CajaFecha>(hn, "hnFechaInicial");
    hnFechaFinal_ = ui::control<ui::CajaFecha>(hn, "hnFechaFinal");
    auto* gh = new QGridLayout(hn);
    fila(gh, 0, 0, QStringLiteral("No. Establecimiento:"), hnEstablecimiento_);
    fila(gh, 1, 0, QStringLiteral("Punto de Emision:"), hnPEmision_);
    fila(gh, 2, 0, QStringLiteral("Código de Documento:"), hnCodigoDoc_);
    fila(gh, 0, 2, QStringLiteral("Correlativo Inicial:"), hnCorrelativoInicial_);
    fila(gh, 1, 2, QStringLiteral("Correlativo Final:"), hnCorrelativoFinal_);
    fila(gh, 2, 2, QStringLiteral("Fecha de Recepción:"), hnFechaInicial_);
    fila(gh, 3, 2, QStringLiteral("Fecha Límite Emisión:"), hnFechaFinal_);

    auto* sv = new QGroupBox(QStringLiteral("El Salvador:"), p);
    fesvTipoEstablecimiento_ = lista(sv, "FESVTipoEstablecimiento");
    fesvCodigoEstablecimiento_ = caja(sv, "FESVCodigoEstablecimiento", 10);
    fesvCodigoPOS_ = caja(sv, "FESVCodigoPOS", 15);
    fesvZip_ = caja(sv, "FESVZip", 10);
    fesvZip_->setToolTip(QStringLiteral("F1 o doble clic: buscar departamento y municipio"));
    fesvTipoDTE_ = lista(sv, "FESVTipoDTE");
    auto* gs = new QGridLayout(sv);
    fila(gs, 0, 0, QStringLiteral("Tipo de Establecimiento:"), fesvTipoEstablecimiento_);
    fila(gs, 1, 0, QStringLiteral("Código Establecimiento:"), fesvCodigoEstablecimiento_);
    fila(gs, 2, 0, QStringLiteral("Código Punto de Venta:"), fesvCodigoPOS_);
    fila(gs, 0, 2, QStringLiteral("Codigo Dept./Muni:"), fesvZip_);
    fila(gs, 1, 2, QStringLiteral("Tipo DTE:"), fesvTipoDTE_);

    auto* lay = new QVBoxLayout(p);
    lay->addWidget(hn);
    lay->addWidget(sv);
    lay->addStretch();
    return p;
}

QWidget* frmCat_SeriesFacturasData::pestanaSAP()
{
    auto* p = new QWidget;
    sapCuentaEfectivo_ = cajaDigitos(p, "sapCuentaEfectivo", 20);
    sapCuentaTarjeta_ = cajaDigitos(p, "sapCuentaTarjeta", 20);
    const char* nombres[] = {"sapcc1", "sapcc2", "sapcc3", "sapcc4"};
    // Index 0 is "sapcc1" and index 3 is "sapcc4"; cargar() and valores() rely on this same order.
    for (int i = 0; i < 4; ++i) sapcc_[i] = caja(p, nombres[i], 20);
    auto* g = new QGridLayout(p);
    fila(g, 0, 0, QStringLiteral("Cuenta Efectivo:"), sapCuentaEfectivo_);
    fila(g, 1, 0, QStringLiteral("Cuenta Tarjetas:"), sapCuentaTarjeta_);
    // i runs from 0 to 3, which gives grid rows 2 to 5 and captions numbered 1 to 4; the stretch
    // therefore goes to row 6.
    for (int i = 0; i < 4; ++i) fila(g, 2 + i, 0, QStringLiteral("Centro Costo %1:").arg(i + 1), sapcc_[i]);
    g->setColumnStretch(1, 1);
    g->setRowStretch(6, 1);
    return p;
}

void frmCat_SeriesFacturasData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Only the first show loads. Running abrir() again would read the series anew and overwrite
    // what the user has typed.
    if (abierta_) return;
    abierta_ = true;
    abrir();
}

void frmCat_SeriesFacturasData::abrir()
{
    // Read before anything else, because cargar(), aplicarSerieUnica() and the type and currency
    // handlers all branch on it.
    sfUnica_ = Funciones::LeerParametro(QStringLiteral("SFUnica"));
    // The format is set before cargar() puts the account values in these boxes.
    for (ui::CajaCuenta* c : {cuentaCaja_, cuentaClientes_, cuentaIva_, cuentaVentas_}) c->setFormato(Sesion::gContaFormatoCuentas);
    tabs_->setCurrentIndex(0);
    // Starting choice for a new series; cargar() replaces it with the stored one.
    Elegir(face_, QStringLiteral("N"), QString());
    {
        Funciones::Conexion cn;
        // Without a connection the window stays open but these lists are not filled, the series is
        // not loaded and the single-series mode is not applied.
        if (!cn) return;
        Funciones::LlenarCombo(formato_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDFORMATO"), SentenciaFormatos());
        Funciones::LlenarCombo(moneda_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDMONEDA"), SentenciaMonedas());
        Funciones::LlenarCombo(agencia_, QStringLiteral("NOMBRE"), QStringLiteral("IDAGENCIA"), SentenciaAgencias());
        Funciones::LlenarCombo(sucursal_, QStringLiteral("Sucursal"), QStringLiteral("IdSucursal"),
                               db::Statement::opcion(QStringLiteral("xopGetContaSucursales"), QStringLiteral("03")));
        Funciones::LlenarCombo(fesvTipoEstablecimiento_, QStringLiteral("TipoEstablecimiento"), QStringLiteral("IdTipoE"),
                               db::Statement::opcion(QStringLiteral("xopGetFESalvador"), 2));
        Funciones::LlenarCombo(fesvTipoDTE_, QStringLiteral("Tipo"), QStringLiteral("TipoDTE"),
                               db::Statement::opcion(QStringLiteral("xopGetFESalvador"), 4));
        Funciones::LlenarCombo(ccNC_, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), SentenciaNotas(QStringLiteral("N")));
        Funciones::LlenarCombo(ccNA_, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), SentenciaNotas(QStringLiteral("A")));
    }
    // Loading comes after the lists are filled, because it chooses entries in them. The
    // single-series mode comes last and, for a loaded series, only locks two lists without
    // touching the codes just set.
    if (!nuevo_) cargar();
    aplicarSerieUnica();
}

void frmCat_SeriesFacturasData::alReactivar()
{
    // Works with the sfUnica_ read when the window opened; the parameter itself is not read again
    // here.
    aplicarSerieUnica();
}

void frmCat_SeriesFacturasData::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLeer(serieAbierta_), rs)) return;
    serie_->setText(serieAbierta_);
    // The key of an existing series cannot be edited. It is locked before the test for a missing
    // row, so it stays locked in that case too.
    serie_->setReadOnly(true);
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("La serie ") + serieAbierta_ + QStringLiteral(" no existe"));
        return;
    }
    auto t = [&rs](const char* c) { return rs.text(QLatin1String(c)); };
    // A null number becomes an empty text, so a value that was never set does not show up as 0.
    auto numero = [&rs](const char* c) {
        const db::Field f = rs.field(QLatin1String(c));
        return f.isNull() ? QString() : f.toString();
    };
    serie_->setText(t("Serie"));
    descripcion_->setText(t("Descripcion"));
    correlativo_->setText(numero("Correlativo"));
    // The number as it was loaded, kept apart from the box that the user can edit. Grabar() hands
    // both to SentenciaGrabar().
    oCorrelativo_ = rs.field(QStringLiteral("Correlativo")).toInt();
    largo_->setText(rs.field(QStringLiteral("Largo")).toDecimal().texto());
    Elegir(tipo_, t("Tipo"), t("DTipo"));
    Elegir(moneda_, t("Moneda"), t("DMoneda"));
    Elegir(formato_, numero("Formato"), t("DFormato"));
    Elegir(tipoR_, t("TipoR"), t("DTipoR"));
    Elegir(anula_, t("Anula"), t("DAnula"));
    Elegir(checklist_, t("Checklist"), t("Checklist"));
    Elegir(agencia_, numero("IdAgencia"), t("Agencia"));
    Elegir(ccNC_, t("ccNC"), t("trNC"));
    Elegir(ccNA_, t("ccNA"), t("trNA"));
    cuentaCaja_->setValor(t("IdCuentaCaja"));
    cuentaClientes_->setValor(t("IdCuentaClientes"));
    cuentaIva_->setValor(t("IdCuentaIva"));
    cuentaVentas_->setValor(t("IdCuentaVentas"));
    Elegir(sucursal_, t("IdSucursal"), t("Sucursal"));
    // The cost centres and sections have not been read at this point, since that happens only when
    // the user picks a branch or a centre. The code and caption of the row itself are passed
    // instead.
    Elegir(centro_, t("IdCentroCosto"), t("CentroCosto"));
    Elegir(seccion_, t("IdSeccion"), t("Seccion"));
    Elegir(face_, t("FACE"), t("FACE"));
    establecimiento_->setText(numero("Establecimiento"));
    // Exactly "S" ticks the box; anything else clears it.
    exportaciones_->setChecked(t("Exportacion") == QLatin1String("S"));
    razonSocial_->setText(t("RazonSocial"));
    nombreComercial_->setText(t("NombreComercial"));
    direccion_->setText(t("Direccion"));
    direccionRS_->setText(t("DireccionRS"));
    municipio_->setText(t("Municipio"));
    departamento_->setText(t("Departamento"));
    nit_->setText(t("Nit"));
    codigoPostal_->setText(t("CodigoPostal"));
    cai_->setText(t("CAI"));
    hnEstablecimiento_->setText(t("hnEstablecimiento"));
    hnPEmision_->setText(t("hnPEmision"));
    hnCodigoDoc_->setText(t("hnCodigoDoc"));
    hnCorrelativoInicial_->setText(numero("hnCorrelativoInicial"));
    hnCorrelativoFinal_->setText(numero("hnCorrelativoFinal"));
    hnFechaInicial_->setFecha(rs.field(QStringLiteral("hnFechaInicial")).toDate());
    hnFechaFinal_->setFecha(rs.field(QStringLiteral("hnFechaFinal")).toDate());
    Elegir(fesvTipoEstablecimiento_, t("IdTipoE"), t("TipoEstablecimiento"));
    fesvCodigoEstablecimiento_->setText(t("FESVCodigoEstablecimiento"));
    fesvCodigoPOS_->setText(t("FESVCodigoPOS"));
    fesvZip_->setText(t("FESVZip"));
    Elegir(fesvTipoDTE_, t("FESVTipoDTE"), t("TipoDTE"));
    sapCuentaEfectivo_->setText(t("sapCuentaEfectivo"));
    sapCuentaTarjeta_->setText(t("sapCuentaTarjeta"));
    const char* sap[] = {"sapcc1", "sapcc2", "sapcc3", "sapcc4"};
    for (int i = 0; i < 4; ++i) sapcc_[i]->setText(t(sap[i]));
    auditoria_->mostrar(rs);

    // The same rule as in alElegirTipo(), needed again here because setting the type by code does
    // not run that handler.
    checklist_->setEnabled(t("Tipo") != QLatin1String("M"));
    // With "N" the row forbids changing these four. Disabling a combo leaves its choice in place,
    // so valores() still reads their codes when saving.
    if (t("Modifica1") == QLatin1String("N"))
        for (QWidget* w : std::initializer_list<QWidget*>{tipo_, cxc_, face_, moneda_}) w->setEnabled(false);
    // The lists that depend on the type and the currency, with the loaded choices kept.
    const QString pedido = t("Serie_Pedido"), dPedido = t("DSerie_Pedido");
    const QString transaccion = t("Cxc_Transaccion"), dTransaccion = t("DCCTran");
    // In single-series mode the two lists are not queried, and the loaded codes are set directly
    // below.
    if (sfUnica_ != QLatin1String("S")) {
        // Both calls read the type and the currency from their combos, so those must have been
        // chosen above before this point.
        llenarSeriesPedido();
        llenarTransacciones(transaccion);
    }
    // Chosen after the refill, which would otherwise discard it. The caption joins code and name,
    // so "A" and "Ruta" give "A - Ruta"; an empty code gets an empty caption and not a lone dash.
    Elegir(seriePedido_, pedido, pedido.isEmpty() ? QString() : pedido + QStringLiteral(" - ") + dPedido);
    Elegir(cxc_, transaccion, transaccion.isEmpty() ? QString() : transaccion + QStringLiteral(" - ") + dTransaccion);
}

void frmCat_SeriesFacturasData::aplicarSerieUnica()
{
    if (sfUnica_ != QLatin1String("S")) return;
    cxc_->setEnabled(false);
    seriePedido_->setEnabled(false);
    // Only a new series receives the fixed codes; a loaded one keeps those it was saved with. The
    // two codes differ in their last letter, "UNICA" for the transaction and "UNICO" for the order
    // series.
    if (nuevo_) {
        Elegir(cxc_, QStringLiteral("UNICA"), QString());
        Elegir(seriePedido_, QStringLiteral("UNICO"), QString());
    }
}

void frmCat_SeriesFacturasData::alElegirTipo()
{
    // Choosing "M" sets the check list to "N" and locks it. Going from "M" to "T" unlocks it but
    // leaves "N" chosen until the user changes it.
    if (codigo(tipo_) == QLatin1String("M")) {
        Elegir(checklist_, QStringLiteral("N"), QStringLiteral("N"));
        checklist_->setEnabled(false);
    } else {
        checklist_->setEnabled(true);
    }
    // In single-series mode both lists stay locked on their codes, and a refill would lose them.
    if (sfUnica_ == QLatin1String("S")) return;
    llenarSeriesPedido();
    // The empty argument means that no transaction of a loaded series is carried over once the
    // user changes the type.
    llenarTransacciones(QString());
    cxc_->setEnabled(codigo(tipo_) != QLatin1String("M"));
}

void frmCat_SeriesFacturasData::alElegirMoneda()
{
    if (sfUnica_ == QLatin1String("S")) return;
    // The transactions are queried by currency, so a choice made under the previous currency is
    // not kept. The order series do not depend on the currency and are left alone.
    llenarTransacciones(QString());
    cxc_->setEnabled(codigo(tipo_) != QLatin1String("M"));
}

void frmCat_SeriesFacturasData::llenarSeriesPedido()
{
    // Refilling replaces the rows, so the chosen code is remembered first and selected again
    // afterwards.
    const QString antes = codigo(seriePedido_);
    Funciones::LlenarCombo(seriePedido_, QStringLiteral("Texto"), QStringLiteral("Serie"), SentenciaSeriesPedido(codigo(tipo_)),
                           true, QString(), QString());
    Funciones::SeleccionarCodigoCombo(seriePedido_, antes);
}

// propia goes into the query along with the currency: cargar() passes the transaction of the
// loaded series, while the type and currency handlers pass an empty text.
void frmCat_SeriesFacturasData::llenarTransacciones(const QString& propia)
{
    // Emptied and refilled: no choice is kept, but the loaded series still finds its own code.
    Funciones::LlenarCombo(cxc_, QStringLiteral("Texto"), QStringLiteral("Codigo"), SentenciaTransacciones(codigo(moneda_), propia));
}

void frmCat_SeriesFacturasData::alElegirSucursal()
{
    Funciones::LlenarCombo(centro_, QStringLiteral("CentroCosto"), QStringLiteral("IdCentroCosto"),
                           db::Statement::opcion(QStringLiteral("xopGetContaCentroCosto"), QStringLiteral("03"))
                               .text(QStringLiteral("IdSucursal"), codigo(sucursal_)));
    // The sections were read for the earlier branch and cost centre, so the list is prepared anew
    // and gets rows again only when a centre is picked.
    Funciones::PrepararCombo(seccion_);
}

void frmCat_SeriesFacturasData::alElegirCentro()
{
    // A section is looked up by branch and cost centre together, so both current codes go into the
    // query.
    Funciones::LlenarCombo(seccion_, QStringLiteral("Seccion"), QStringLiteral("IdSeccion"),
                           db::Statement::opcion(QStringLiteral("xopGetContaSecciones"), QStringLiteral("03"))
                               .text(QStringLiteral("IdSucursal"), codigo(sucursal_))
                               .text(QStringLiteral("IdCentroCosto"), codigo(centro_)));
}

bool frmCat_SeriesFacturasData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fesvZip_) {
        // The type is tested first because only a key press may be cast to QKeyEvent; && skips the
        // cast for the other events.
        const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (f1 || event->type() == QEvent::MouseButtonDblClick) {
            ui::abrirBusqueda(ui::Busqueda{&zConsultas2::Mostrar, 9, QStringLiteral("TEXT0")}, this, fesvZip_);
            // Returning true ends the event here, so the box neither receives the F1 key nor
            // selects a word on the double click.
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

Valores frmCat_SeriesFacturasData::valores() const
{
    // A copy of the form at one moment, taken without checking anything. Lists give their codes
    // and not their captions, and numbers stay as typed, so a box left empty arrives as an empty
    // text for the checks to judge.
    Valores v;
    v.serie = serie_->text();
    v.descripcion = descripcion_->text();
    v.correlativo = correlativo_->text();
    v.tipo = codigo(tipo_);
    v.moneda = codigo(moneda_);
    v.cxcTransaccion = codigo(cxc_);
    v.seriePedido = codigo(seriePedido_);
    v.formato = codigo(formato_);
    v.largo = largo_->text();
    v.tipoR = codigo(tipoR_);
    v.anula = codigo(anula_);
    v.checklist = codigo(checklist_);
    v.agencia = codigo(agencia_);
    v.ccNC = codigo(ccNC_);
    v.ccNA = codigo(ccNA_);
    v.cuentaCaja = cuentaCaja_->valor();
    v.cuentaClientes = cuentaClientes_->valor();
    v.cuentaIva = cuentaIva_->valor();
    v.cuentaVentas = cuentaVentas_->valor();
    v.sucursal = codigo(sucursal_);
    v.centroCosto = codigo(centro_);
    v.seccion = codigo(seccion_);
    v.face = codigo(face_);
    v.establecimiento = establecimiento_->text();
    v.exportacion = exportaciones_->isChecked();
    v.razonSocial = razonSocial_->text();
    v.nombreComercial = nombreComercial_->text();
    v.direccion = direccion_->text();
    v.direccionRS = direccionRS_->text();
    v.municipio = municipio_->text();
    v.departamento = departamento_->text();
    v.nit = nit_->text();
    v.codigoPostal = codigoPostal_->text();
    v.cai = cai_->text();
    v.hnEstablecimiento = hnEstablecimiento_->text();
    v.hnPEmision = hnPEmision_->text();
    v.hnCodigoDoc = hnCodigoDoc_->text();
    v.hnCorrelativoInicial = hnCorrelativoInicial_->text();
    v.hnCorrelativoFinal = hnCorrelativoFinal_->text();
    // The flag travels beside the date, so an empty box can be told from a real date without
    // reserving a special day for it.
    v.hnFechaInicial = Fecha{hnFechaInicial_->vacia(), hnFechaInicial_->fecha()};
    v.hnFechaFinal = Fecha{hnFechaFinal_->vacia(), hnFechaFinal_->fecha()};
    v.fesvTipoEstablecimiento = codigo(fesvTipoEstablecimiento_);
    v.fesvCodigoEstablecimiento = fesvCodigoEstablecimiento_->text();
    v.fesvCodigoPOS = fesvCodigoPOS_->text();
    v.fesvZip = fesvZip_->text();
    v.fesvTipoDTE = codigo(fesvTipoDTE_);
    v.sapCuentaEfectivo = sapCuentaEfectivo_->text();
    v.sapCuentaTarjeta = sapCuentaTarjeta_->text();
    v.sapcc1 = sapcc_[0]->text();
    v.sapcc2 = sapcc_[1]->text();
    v.sapcc3 = sapcc_[2]->text();
    v.sapcc4 = sapcc_[3]->text();
    return v;
}

void frmCat_SeriesFacturasData::avisar(const Aviso& a)
{
    // Null when no control has that name; the message is still shown, and only the focus stays
    // where it was.
    QWidget* control = findChild<QWidget*>(a.control);
    // The tab that holds the control is shown first, so the focus can reach it.
    QString pestana = a.pestana;
    // Runs only when the warning names no tab, and stops at the first page that holds the control.
    // For "hnPEmision" that is index 3, so pestana becomes "F.E. C.A.".
    for (int i = 0; pestana.isEmpty() && control && i < tabs_->count(); ++i)
        if (tabs_->widget(i)->isAncestorOf(control)) pestana = tabs_->tabText(i);
    // If no caption matches, the current tab simply stays.
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i) == pestana) tabs_->setCurrentIndex(i);
    // The message comes before the focus, so the cursor ends in the control that needs correcting.
    Funciones::MostrarError(a.texto);
    if (control) control->setFocus(Qt::OtherFocusReason);
}

void frmCat_SeriesFacturasData::Grabar()
{
    // Taken once: the checks, the question and the write all work on this same copy. The first
    // check that fails shows its warning and ends the save, so the user deals with one problem at
    // a time.
    const Valores v = valores();
    if (const auto a = RevisarInicio(v)) return avisar(*a);
    // Whether this stage applies depends on the single-series mode as well as on the values; when
    // it does not, the save goes straight to the final check.
    if (PreguntaSeriePedido(v, sfUnica_)) {
        if (const auto a = RevisarTransaccion(v)) return avisar(*a);
        db::RecordSet rs;
        // A failed query also ends the save, because without its answer there is no knowing
        // whether the user had to be asked.
        if (!Funciones::Consultar(SentenciaAviso(v), rs)) return;
        // Each save asks again, and its own answer decides it: No saves nothing.
        const QString aviso = db::leerRespuesta(rs).texto;
        // An empty answer means there is nothing to ask, and && then skips the question and lets
        // the save go on.
        if (!aviso.isEmpty() && !Funciones::Preguntar(aviso, QStringLiteral("Desea continuar?"))) return;
    }
    // Comes after the question, so a user who chose to continue can still be stopped here.
    if (const auto a = RevisarFinal(v)) return avisar(*a);
    // nuevo_ tells the statement whether the series is new. On failure the window stays open with
    // everything that was typed.
    if (!Funciones::Grabar(SentenciaGrabar(v, nuevo_, oCorrelativo_, Sesion::gIdUsuario))) return;
    // The cast gives null when the origin is null or is another kind of window, and the refresh is
    // then skipped.
    if (auto* lista = qobject_cast<frmCat_SeriesFacturas*>(origen_.data())) lista->GetSeriesFac();
    close();
}
