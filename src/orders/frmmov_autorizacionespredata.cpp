#include "orders/frmmov_autorizacionespredata.h"

#include "base/sesion.h"
#include "db/respuesta.h"
#include "orders/frmmov_autorizaciones.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace AutorizacionesLogica;

namespace detallepedido {

QLabel* etiqueta(QWidget* padre, const char* nombre)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

bool claveDeCola(const QWidget* cola, const QString& serie, int numero, QString& s, int& n)
{
    if (const auto* c = qobject_cast<const ColaAutorizaciones*>(cola)) {
        const auto k = c->Seleccionado();
        if (!k) return false;
        s = k->serie;
        n = k->numero;
        return true;
    }
    s = serie;
    n = numero;
    return !serie.isEmpty();
}

bool conPermiso(const QString& opcion) { return Funciones::TienePermiso(opcion, Sesion::gIdUsuario); }

void abrirInfo(QWidget* origen, const QString& idCliente, const QString& nombre)
{
    shell::ArgumentosVentana a{origen};
    a.valores = {{QStringLiteral("IdCliente"), idCliente}, {QStringLiteral("Nombre"), nombre}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmInfo"), a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace detallepedido

using namespace detallepedido;

frmMov_AutorizacionesPreData::frmMov_AutorizacionesPreData(const shell::ArgumentosVentana& a)
    : cola_(a.origen), serie_(a.valores.value(QStringLiteral("Serie")).toString()), numero_(a.valores.value(QStringLiteral("Numero")).toInt())
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesPreData"));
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
    MaxD_ = etiqueta(this, "MaxD");
    par(0, 0, QStringLiteral("CLIENTE:"), Cliente_);
    par(1, 0, QStringLiteral("NOMBRE:"), Nombre_);
    par(2, 0, QStringLiteral("FORMA DE PAGO:"), Pago_);
    par(3, 0, QStringLiteral("TIPO DE PRECIO:"), Precio_);
    par(0, 2, QStringLiteral("MONEDA:"), Moneda_);
    par(1, 2, QStringLiteral("TOTAL:"), Total_);
    par(2, 2, QStringLiteral("DESCUENTO MAXIMO:"), MaxD_);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);

    auto leyenda = [this](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLineEdit>(this, nombre, texto);
        l->setReadOnly(true);
        l->setFocusPolicy(Qt::NoFocus);
        l->setMinimumWidth(fontMetrics().horizontalAdvance(texto) + 24);
        return l;
    };
    auto* costo = leyenda("Costo", kLeyendaCosto);
    auto* minimo = leyenda("Minimo", kLeyendaMinimo);
    costo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    minimo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"), QStringLiteral("Cantidad"),
                             QStringLiteral("P/Sistema"), QStringLiteral("Impuesto"), QStringLiteral("Descuento"), QStringLiteral("% Desc."),
                             QStringLiteral("Precio Final"), QStringLiteral("P/Minimo"), QStringLiteral("Costo"), QStringLiteral("Ganancia"),
                             QStringLiteral("Margen")});
    for (int c = 4; c <= 13; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);

    auto boton = [this](const char* nombre, const QString& texto, QStyle::StandardPixmap icono) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setIcon(style()->standardIcon(icono));
        b->setAutoDefault(false);
        return b;
    };
    auto* autorizar = boton("btAutorizar", QStringLiteral("Autorizar"), QStyle::SP_DialogApplyButton);
    auto* rechazar = boton("btRechazar", QStringLiteral("Rechazar"), QStyle::SP_DialogCancelButton);
    auto* regresar = boton("btRegresar", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    auto* info = boton("cInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation);
    info->setToolTip(QStringLiteral("Zentiq Info"));
    connect(autorizar, &QPushButton::clicked, this, &frmMov_AutorizacionesPreData::Autorizar);
    connect(rechazar, &QPushButton::clicked, this, &frmMov_AutorizacionesPreData::Rechazar);
    connect(regresar, &QPushButton::clicked, this, &QWidget::close);
    connect(info, &QPushButton::clicked, this, &frmMov_AutorizacionesPreData::Info);

    auto* leyendas = new QHBoxLayout;
    leyendas->addWidget(costo);
    leyendas->addWidget(minimo);
    leyendas->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addWidget(info);
    botones->addStretch();
    botones->addWidget(autorizar);
    botones->addWidget(rechazar);
    botones->addWidget(regresar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datos);
    raiz->addLayout(leyendas);
    raiz->addWidget(vsData_, 1);
    raiz->addLayout(botones);
    resize(1180, 520);
}

void frmMov_AutorizacionesPreData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmMov_AutorizacionesPreData::alReactivar() { Cargar(); }

bool frmMov_AutorizacionesPreData::clave(QString& serie, int& numero) const { return claveDeCola(cola_, serie_, numero_, serie, numero); }

void frmMov_AutorizacionesPreData::Cargar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero)) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Encabezado(QStringLiteral("F"), serie, numero), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        close();
        return;
    }
    Cliente_->setText(rs.text(QStringLiteral("IdCliente")));
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Moneda_->setText(rs.text(QStringLiteral("Moneda")));
    Total_->setText(print::format(rs.field(QStringLiteral("Total")).toDecimal(), QStringLiteral("##,##0.00")));
    Pago_->setText(rs.text(QStringLiteral("Pago")));
    Precio_->setText(rs.text(QStringLiteral("Precio")));
    MaxD_->setText(print::format(rs.field(QStringLiteral("MaxD")).toDecimal(), QStringLiteral("##,##0.00")) + QStringLiteral(" %"));
    sello_ = rs.text(QStringLiteral("MODIFICADO"));

    vsData_->vaciar();
    db::RecordSet lineas;
    if (!Funciones::Consultar(LineasPrecio(Funciones::LeerParametro(QStringLiteral("EAN")), serie, numero), lineas)) return;
    for (; !lineas.eof(); lineas.next()) {
        const LineaPrecio l = LeerLineaPrecio(lineas);
        const int fila = vsData_->agregarFila(Textos(l));
        const QColor color = Color(l);
        if (color.isValid()) vsData_->setColorFila(fila, color, 1, 13);
    }
    vsData_->ajustarColumnas();
}

void frmMov_AutorizacionesPreData::Autorizar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero) || !conPermiso(QStringLiteral("VM1"))) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Decidir(QStringLiteral("F"), serie, numero, Sesion::gIdUsuario, sello_), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    Funciones::Mensaje(r.codigo == 0 ? kAutorizado : r.descripcion, QStringLiteral("Info"));
    if (r.codigo == 0) close();
}

void frmMov_AutorizacionesPreData::Rechazar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero) || !conPermiso(QStringLiteral("VM1"))) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Decidir(QStringLiteral("H"), serie, numero, Sesion::gIdUsuario), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.codigo != 0) {
        Funciones::MostrarError(r.descripcion);
        return;
    }
    Funciones::Mensaje(kDenegado, QStringLiteral("Denegado"));
    close();
}

void frmMov_AutorizacionesPreData::Info() { abrirInfo(this, Cliente_->text(), Nombre_->text()); }
