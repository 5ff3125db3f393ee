#include "orders/frmmov_autorizacionescredata.h"

#include "base/sesion.h"
#include "db/respuesta.h"
#include "layouts/arinfo_antik.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "orders/frmmov_autorizacionespredata.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace AutorizacionesLogica;
using namespace detallepedido;

namespace {
const QString kMonto = QStringLiteral("##,##0.00");
}

frmMov_AutorizacionesCreData::frmMov_AutorizacionesCreData(const shell::ArgumentosVentana& a)
    : cola_(a.origen), serie_(a.valores.value(QStringLiteral("Serie")).toString()), numero_(a.valores.value(QStringLiteral("Numero")).toInt())
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesCreData"));
    setWindowTitle(kTituloDetalle);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* datos = new QGridLayout;
    auto par = [&](int fila, int col, const QString& titulo, QLabel* valor) {
        datos->addWidget(new QLabel(titulo, this), fila, col);
        datos->addWidget(valor, fila, col + 1);
    };
    Cliente_ = etiqueta(this, "Cliente");
    Nombre_ = etiqueta(this, "Nombre");
    Pago_ = etiqueta(this, "Pago");
    Precio_ = etiqueta(this, "Precio");
    Moneda_ = etiqueta(this, "Moneda");
    Total_ = etiqueta(this, "Total");
    LIMITE_ = etiqueta(this, "LIMITE");
    PendienteF_ = etiqueta(this, "PendienteF");
    PendienteF_->setCursor(Qt::PointingHandCursor);
    PendienteF_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    PendienteF_->installEventFilter(this);
    par(0, 0, QStringLiteral("CLIENTE:"), Cliente_);
    par(1, 0, QStringLiteral("NOMBRE:"), Nombre_);
    par(2, 0, QStringLiteral("FORMA DE PAGO:"), Pago_);
    par(3, 0, QStringLiteral("TIPO DE PRECIO:"), Precio_);
    par(0, 2, QStringLiteral("MONEDA:"), Moneda_);
    par(1, 2, QStringLiteral("TOTAL:"), Total_);
    par(2, 2, QStringLiteral("LIMITE:"), LIMITE_);
    par(3, 2, QStringLiteral("SALDO PENDIENTE DE FACTURAR:"), PendienteF_);
    datos->addWidget(new QLabel(QStringLiteral("<- Doble click para ver detalle."), this), 3, 4);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(4, 1);

    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(6);
    lvData_->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"), QStringLiteral("Cantidad"),
                              QStringLiteral("Precio"), QStringLiteral("Total")});
    for (int c = 3; c < 6; ++c) lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    auto boton = [this](const char* nombre, const QString& texto, QStyle::StandardPixmap icono) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setIcon(style()->standardIcon(icono));
        b->setAutoDefault(false);
        return b;
    };
    auto* saldo = boton("cSaldo", QStringLiteral("Saldo"), QStyle::SP_FileDialogContentsView);
    auto* notas = boton("Instrucciones", QStringLiteral("Notas"), QStyle::SP_FileDialogDetailedView);
    notas->setToolTip(QStringLiteral("Ver y Modificar Instrucciones del Pedido"));
    auto* autorizar = boton("btAutorizar", QStringLiteral("Autorizar"), QStyle::SP_DialogApplyButton);
    auto* rechazar = boton("btRechazar", QStringLiteral("Rechazar"), QStyle::SP_DialogCancelButton);
    auto* regresar = boton("btRegresar", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    auto* info = boton("cInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation);
    info->setToolTip(QStringLiteral("Zentiq Info"));
    connect(saldo, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Saldo);
    connect(notas, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Notas);
    connect(autorizar, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Autorizar);
    connect(rechazar, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Rechazar);
    connect(regresar, &QPushButton::clicked, this, &QWidget::close);
    connect(info, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Info);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {info, saldo, notas}) botones->addWidget(b);
    botones->addStretch();
    for (QPushButton* b : {autorizar, rechazar, regresar}) botones->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datos);
    raiz->addWidget(lvData_, 1);
    raiz->addLayout(botones);
    resize(900, 480);
}

void frmMov_AutorizacionesCreData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmMov_AutorizacionesCreData::alReactivar() { Cargar(); }

bool frmMov_AutorizacionesCreData::clave(QString& serie, int& numero) const { return claveDeCola(cola_, serie_, numero_, serie, numero); }

void frmMov_AutorizacionesCreData::Cargar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero)) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Encabezado(QStringLiteral("I"), serie, numero), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        close();
        return;
    }
    Cliente_->setText(rs.text(QStringLiteral("IdCliente")));
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Moneda_->setText(rs.text(QStringLiteral("Moneda")));
    ui::setTag(Moneda_, rs.text(QStringLiteral("IdMoneda")));
    LIMITE_->setText(print::format(rs.field(QStringLiteral("Limite")).toDecimal(), kMonto));
    Total_->setText(print::format(rs.field(QStringLiteral("Total")).toDecimal(), kMonto));
    Pago_->setText(rs.text(QStringLiteral("Pago")));
    Precio_->setText(rs.text(QStringLiteral("Precio")));
    PendienteF_->setText(print::format(rs.field(QStringLiteral("PendienteF")).toDecimal(), kMonto));
    sello_ = rs.text(QStringLiteral("MODIFICADO"));

    lvData_->clear();
    db::RecordSet lineas;
    if (!Funciones::Consultar(LineasCredito(serie, numero), lineas)) return;
    for (; !lineas.eof(); lineas.next()) {
        auto* i = new QTreeWidgetItem(lvData_, {lineas.text(QStringLiteral("IDARTICULO")), lineas.text(QStringLiteral("ARTICULO")),
                                                lineas.text(QStringLiteral("PRESENTACION")),
                                                print::format(lineas.field(QStringLiteral("CANTIDAD")).toDecimal(), kMonto),
                                                print::format(lineas.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), kMonto),
                                                print::format(lineas.field(QStringLiteral("LINEA")).toDecimal(), kMonto)});
        for (int c = 3; c < 6; ++c) i->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < lvData_->columnCount(); ++c) lvData_->resizeColumnToContents(c);
}

void frmMov_AutorizacionesCreData::decidir(const QString& selector)
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero) || !conPermiso(QStringLiteral("VM2"))) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Decidir(selector, serie, numero, Sesion::gIdUsuario, sello_), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.codigo != 0) {
        Funciones::MostrarError(r.descripcion);
        return;
    }
    const bool autoriza = selector == QLatin1String("G");
    Funciones::Mensaje(autoriza ? kAutorizado : kDenegado, autoriza ? QStringLiteral("Autorizado") : QStringLiteral("Denegado"));
    close();
}

void frmMov_AutorizacionesCreData::Autorizar() { decidir(QStringLiteral("G")); }

void frmMov_AutorizacionesCreData::Rechazar() { decidir(QStringLiteral("I")); }

void frmMov_AutorizacionesCreData::Saldo()
{
    if (Cliente_->text().isEmpty()) return;
    layouts::VistaSaldoPorAntiguedad(Cliente_->text(), ui::tag(Moneda_).trimmed(), Moneda_->text());
}

void frmMov_AutorizacionesCreData::Notas()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero)) return;
    shell::ArgumentosVentana a{this};
    a.tag = ClaveNotas(serie, numero);
    a.valores = {{QStringLiteral("Titulo"), kTituloNotas}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_Notas"), a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
}

void frmMov_AutorizacionesCreData::Pendientes()
{
    if (Cliente_->text().isEmpty()) return;
    shell::ArgumentosVentana a{this};
    a.tag = Cliente_->text();
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_AutorizacionesCrePed"), a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(TituloPendientes(Cliente_->text(), Nombre_->text()));
    abrirHija(w);
}

void frmMov_AutorizacionesCreData::Info() { abrirInfo(this, Cliente_->text(), Nombre_->text()); }

bool frmMov_AutorizacionesCreData::eventFilter(QObject* o, QEvent* e)
{
    if (o == PendienteF_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Pendientes();
        return true;
    }
    return ui::Ventana::eventFilter(o, e);
}

frmMov_AutorizacionesCrePed::frmMov_AutorizacionesCrePed(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesCrePed"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("Pedido"), QStringLiteral("Fecha"), QStringLiteral("Moneda"), QStringLiteral("Valor"),
                             QStringLiteral("Vendedor"), QStringLiteral("Usuario")});
    vsData_->setAlineacion(4, Qt::AlignRight | Qt::AlignVCenter);
    connect(vsData_, &ui::Grilla::escape, this, &QWidget::close);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(vsData_);
    resize(640, 320);
}

void frmMov_AutorizacionesCrePed::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmMov_AutorizacionesCrePed::alReactivar() { Cargar(); }

void frmMov_AutorizacionesCrePed::Cargar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(PendientesCliente(tag()), rs)) return;
    for (; !rs.eof(); rs.next())
        vsData_->agregarFila({rs.text(QStringLiteral("PED_ID")), Fecha(rs.field(QStringLiteral("FECHA")).toDateTime()),
                              rs.text(QStringLiteral("IDMONEDA")), print::format(rs.field(QStringLiteral("VALOR")).toDecimal(), kMonto),
                              rs.text(QStringLiteral("VENDEDOR")), rs.text(QStringLiteral("USUARIO"))});
    vsData_->ajustarColumnas();
}

void frmMov_AutorizacionesCrePed::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}
