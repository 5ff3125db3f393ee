#include "catalog/frmcat_seriesfacturasdata.h"

#include "base/globales.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "shell/zconsultas2.h"
#include "ui/cajacuenta.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"
#include "ui/consulta.h"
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

namespace {

// A caption and its control in a grid row.
void fila(QGridLayout* g, int r, int c, const QString& caption, QWidget* w, int ancho = 1)
{
    g->addWidget(new QLabel(caption, w->parentWidget()), r, c);
    g->addWidget(w, r, c + 1, 1, ancho);
}

void filasFijas(QComboBox* c, std::initializer_list<std::pair<const char*, const char*>> filas)
{
    Funciones::PrepararCombo(c);
    for (const auto& [texto, codigo] : filas) Funciones::AgregarFilaCombo(c, QString::fromUtf8(texto), QLatin1String(codigo));
}

QString codigo(const QComboBox* c)
{
    return Funciones::CodigoCombo(c);
}

void Elegir(QComboBox* c, const QString& codigo, const QString& texto)
{
    ui::mostrarEnCombo(c, codigo, texto);
}

}  // namespace

frmCat_SeriesFacturasData* frmCat_SeriesFacturasData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SeriesFacturasData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

template <typename W>
W* frmCat_SeriesFacturasData::campo(QWidget* padre, const char* nombre)
{
    auto* c = ui::control<W>(padre, nombre);
    campos_.insert(QLatin1String(nombre), c);
    return c;
}

QLineEdit* frmCat_SeriesFacturasData::caja(QWidget* padre, const char* nombre, int largo)
{
    auto* c = campo<QLineEdit>(padre, nombre);
    if (largo > 0) c->setMaxLength(largo);
    ui::SeleccionarAlEntrar(c);
    return c;
}

QLineEdit* frmCat_SeriesFacturasData::cajaDigitos(QWidget* padre, const char* nombre, int largo)
{
    QLineEdit* c = caja(padre, nombre, largo);
    ui::FiltrarSoloDigitos(c);
    return c;
}

QComboBox* frmCat_SeriesFacturasData::lista(QWidget* padre, const char* nombre)
{
    auto* c = campo<QComboBox>(padre, nombre);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(18);
    Funciones::PrepararCombo(c);
    return c;
}

frmCat_SeriesFacturasData::frmCat_SeriesFacturasData(const Apertura& a)
    : nuevo_(a.nuevo), serieAbierta_(a.nuevo ? QString() : a.serie)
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
    for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setObjectName(tabs_->tabText(i));

    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Lineas);
    auto* grabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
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
    connect(tipo_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirTipo);
    connect(moneda_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirMoneda);
    connect(sucursal_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirSucursal);
    connect(centro_, &QComboBox::activated, this, &frmCat_SeriesFacturasData::alElegirCentro);
    fesvZip_->installEventFilter(this);
}

QWidget* frmCat_SeriesFacturasData::pestanaGeneral()
{
    auto* p = new QWidget;
    serie_ = caja(p, "Serie", 10);
    ui::FiltrarMayusculas(serie_);
    descripcion_ = caja(p, "Descripcion", 100);
    correlativo_ = cajaDigitos(p, "Correlativo", 9);
    tipo_ = lista(p, "Tipo");
    filasFijas(tipo_, {{"Facturas de POS", "M"}, {"Facturas de Con Pedido", "T"}});
    moneda_ = lista(p, "IdMoneda");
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
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(9, 1);
    return p;
}

QWidget* frmCat_SeriesFacturasData::pestanaContable()
{
    auto* p = new QWidget;
    auto cuenta = [this, p](const char* nombre) {
        return campo<ui::CajaCuenta>(p, nombre);
    };
    cuentaCaja_ = cuenta("IdCuentaCaja");
    cuentaClientes_ = cuenta("IdCuentaClientes");
    cuentaIva_ = cuenta("IdCuentaIva");
    cuentaVentas_ = cuenta("IdCuentaVentas");
    sucursal_ = lista(p, "IdSucursal");
    centro_ = lista(p, "IdCentroCosto");
    seccion_ = lista(p, "IdSeccion");
    face_ = lista(p, "Face");
    filasFijas(face_, {{"S", "S"}, {"N", "N"}});
    establecimiento_ = cajaDigitos(p, "Establecimiento", 9);
    exportaciones_ = campo<QCheckBox>(p, "chkExportaciones");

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
    auto* hn = new QGroupBox(QStringLiteral("HONDURAS"), p);
    hnEstablecimiento_ = cajaDigitos(hn, "hnEstablecimiento", 3);
    hnPEmision_ = cajaDigitos(hn, "hnPEmision", 3);
    hnCodigoDoc_ = cajaDigitos(hn, "hnCodigoDoc", 2);
    hnCorrelativoInicial_ = cajaDigitos(hn, "hnCorrelativoInicial", 9);
    hnCorrelativoFinal_ = cajaDigitos(hn, "hnCorrelativoFinal", 9);
    hnFechaInicial_ = campo<ui::CajaFecha>(hn, "hnFechaInicial");
    hnFechaFinal_ = campo<ui::CajaFecha>(hn, "hnFechaFinal");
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
    for (int i = 0; i < 4; ++i) sapcc_[i] = caja(p, nombres[i], 20);
    auto* g = new QGridLayout(p);
    fila(g, 0, 0, QStringLiteral("Cuenta Efectivo:"), sapCuentaEfectivo_);
    fila(g, 1, 0, QStringLiteral("Cuenta Tarjetas:"), sapCuentaTarjeta_);
    for (int i = 0; i < 4; ++i) fila(g, 2 + i, 0, QStringLiteral("Centro Costo %1:").arg(i + 1), sapcc_[i]);
    g->setColumnStretch(1, 1);
    g->setRowStretch(6, 1);
    return p;
}

void frmCat_SeriesFacturasData::alAbrir()
{
    sfUnica_ = LeerSerieUnica(shell::Llamadas::Reales());
    for (ui::CajaCuenta* c : {cuentaCaja_, cuentaClientes_, cuentaIva_, cuentaVentas_}) c->setFormato(Sesion::gContaFormatoCuentas);
    tabs_->setCurrentIndex(0);
    Elegir(face_, QStringLiteral("N"), QString());
    {
        // One message when the server cannot be reached, and nothing more is read.
        const auto grupo = shell::Llamadas::Reales().grupo();
        if (!grupo) return;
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
    if (!nuevo_) cargar();
    aplicarSerieUnica();
}

void frmCat_SeriesFacturasData::alReactivar()
{
    aplicarSerieUnica();
}

void frmCat_SeriesFacturasData::cargar()
{
    const Lectura l = Leer(shell::Llamadas::Reales(), serieAbierta_);
    if (!l.leida) return;
    serie_->setText(serieAbierta_);
    serie_->setReadOnly(true);
    if (!l.registro) {
        Funciones::MostrarError(NoExiste(serieAbierta_));
        return;
    }
    const Registro& r = *l.registro;
    const Valores& v = r.v;
    serie_->setText(v.serie);
    descripcion_->setText(v.descripcion);
    correlativo_->setText(v.correlativo);
    oCorrelativo_ = r.correlativo;
    largo_->setText(v.largo);
    Elegir(tipo_, v.tipo, r.dTipo);
    Elegir(moneda_, v.moneda, r.dMoneda);
    Elegir(formato_, v.formato, r.dFormato);
    Elegir(tipoR_, v.tipoR, r.dTipoR);
    Elegir(anula_, v.anula, r.dAnula);
    Elegir(checklist_, v.checklist, v.checklist);
    Elegir(agencia_, v.agencia, r.dAgencia);
    Elegir(ccNC_, v.ccNC, r.dNC);
    Elegir(ccNA_, v.ccNA, r.dNA);
    cuentaCaja_->setValor(v.cuentaCaja);
    cuentaClientes_->setValor(v.cuentaClientes);
    cuentaIva_->setValor(v.cuentaIva);
    cuentaVentas_->setValor(v.cuentaVentas);
    Elegir(sucursal_, v.sucursal, r.dSucursal);
    Elegir(centro_, v.centroCosto, r.dCentro);
    Elegir(seccion_, v.seccion, r.dSeccion);
    Elegir(face_, v.face, v.face);
    establecimiento_->setText(v.establecimiento);
    exportaciones_->setChecked(v.exportacion);
    razonSocial_->setText(v.razonSocial);
    nombreComercial_->setText(v.nombreComercial);
    direccion_->setText(v.direccion);
    direccionRS_->setText(v.direccionRS);
    municipio_->setText(v.municipio);
    departamento_->setText(v.departamento);
    nit_->setText(v.nit);
    codigoPostal_->setText(v.codigoPostal);
    cai_->setText(v.cai);
    hnEstablecimiento_->setText(v.hnEstablecimiento);
    hnPEmision_->setText(v.hnPEmision);
    hnCodigoDoc_->setText(v.hnCodigoDoc);
    hnCorrelativoInicial_->setText(v.hnCorrelativoInicial);
    hnCorrelativoFinal_->setText(v.hnCorrelativoFinal);
    hnFechaInicial_->setFecha(r.hnFechaInicial);
    hnFechaFinal_->setFecha(r.hnFechaFinal);
    Elegir(fesvTipoEstablecimiento_, v.fesvTipoEstablecimiento, r.dTipoE);
    fesvCodigoEstablecimiento_->setText(v.fesvCodigoEstablecimiento);
    fesvCodigoPOS_->setText(v.fesvCodigoPOS);
    fesvZip_->setText(v.fesvZip);
    Elegir(fesvTipoDTE_, v.fesvTipoDTE, r.dTipoDTE);
    sapCuentaEfectivo_->setText(v.sapCuentaEfectivo);
    sapCuentaTarjeta_->setText(v.sapCuentaTarjeta);
    const QString sap[] = {v.sapcc1, v.sapcc2, v.sapcc3, v.sapcc4};
    for (int i = 0; i < 4; ++i) sapcc_[i]->setText(sap[i]);
    auditoria_->mostrar(r.auditoria);

    checklist_->setEnabled(v.tipo != QLatin1String("M"));
    if (!r.modifica)
        for (QWidget* w : std::initializer_list<QWidget*>{tipo_, cxc_, face_, moneda_}) w->setEnabled(false);
    // The lists that depend on the type and the currency, with the loaded choices kept.
    const QString& pedido = v.seriePedido;
    const QString& transaccion = v.cxcTransaccion;
    if (sfUnica_ != QLatin1String("S")) {
        llenarSeriesPedido();
        llenarTransacciones(transaccion);
    }
    Elegir(seriePedido_, pedido, pedido.isEmpty() ? QString() : pedido + QStringLiteral(" - ") + r.dSeriePedido);
    Elegir(cxc_, transaccion, transaccion.isEmpty() ? QString() : transaccion + QStringLiteral(" - ") + r.dTransaccion);
}

void frmCat_SeriesFacturasData::aplicarSerieUnica()
{
    if (sfUnica_ != QLatin1String("S")) return;
    cxc_->setEnabled(false);
    seriePedido_->setEnabled(false);
    if (nuevo_) {
        Elegir(cxc_, QStringLiteral("UNICA"), QString());
        Elegir(seriePedido_, QStringLiteral("UNICO"), QString());
    }
}

void frmCat_SeriesFacturasData::alElegirTipo()
{
    if (codigo(tipo_) == QLatin1String("M")) {
        Elegir(checklist_, QStringLiteral("N"), QStringLiteral("N"));
        checklist_->setEnabled(false);
    } else {
        checklist_->setEnabled(true);
    }
    if (sfUnica_ == QLatin1String("S")) return;
    llenarSeriesPedido();
    llenarTransacciones(QString());
    cxc_->setEnabled(codigo(tipo_) != QLatin1String("M"));
}

void frmCat_SeriesFacturasData::alElegirMoneda()
{
    if (sfUnica_ == QLatin1String("S")) return;
    llenarTransacciones(QString());
    cxc_->setEnabled(codigo(tipo_) != QLatin1String("M"));
}

void frmCat_SeriesFacturasData::llenarSeriesPedido()
{
    const QString antes = codigo(seriePedido_);
    Funciones::LlenarCombo(seriePedido_, QStringLiteral("Texto"), QStringLiteral("Serie"), SentenciaSeriesPedido(codigo(tipo_)),
                           true, QString(), QString());
    Funciones::SeleccionarCodigoCombo(seriePedido_, antes);
}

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
    Funciones::PrepararCombo(seccion_);
}

void frmCat_SeriesFacturasData::alElegirCentro()
{
    Funciones::LlenarCombo(seccion_, QStringLiteral("Seccion"), QStringLiteral("IdSeccion"),
                           db::Statement::opcion(QStringLiteral("xopGetContaSecciones"), QStringLiteral("03"))
                               .text(QStringLiteral("IdSucursal"), codigo(sucursal_))
                               .text(QStringLiteral("IdCentroCosto"), codigo(centro_)));
}

bool frmCat_SeriesFacturasData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fesvZip_) {
        const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (f1 || event->type() == QEvent::MouseButtonDblClick) {
            ui::abrirBusqueda(ui::Busqueda{&zConsultas2::Mostrar, 9, QStringLiteral("TEXT0")}, this, fesvZip_);
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

Valores frmCat_SeriesFacturasData::valores() const
{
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
    QWidget* control = campos_.value(a.control);
    // The tab that holds the control is shown first, so the focus can reach it.
    QString pestana = a.pestana;
    for (int i = 0; pestana.isEmpty() && control && i < tabs_->count(); ++i)
        if (tabs_->widget(i)->isAncestorOf(control)) pestana = tabs_->tabText(i);
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i) == pestana) tabs_->setCurrentIndex(i);
    Funciones::MostrarError(a.texto);
    if (control) control->setFocus(Qt::OtherFocusReason);
}

void frmCat_SeriesFacturasData::Grabar()
{
    const Guardado g = frmCat_SeriesFacturasDataLogica::Grabar(shell::Llamadas::Reales(), valores(),
                                                               {nuevo_, sfUnica_, oCorrelativo_, Sesion::gIdUsuario});
    if (g.aviso) return avisar(*g.aviso);
    if (!g.grabado) return;
    emit grabado(serie_->text().trimmed());
    close();
}
