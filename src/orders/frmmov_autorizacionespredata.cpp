/*
 * Shows one order from the price queue, line by line with system price, minimum, cost and margin,
 * and lets the user approve or refuse it. Cargar() finds the order through clave(), fills the
 * header, keeps the MODIFICADO value in sello_ and then adds and colours the lines. Approval sends
 * that stamp, so it relies on an earlier load. The window loads when shown and again when
 * reactivated, and closes once the server accepts a decision.
 */
#include "orders/frmmov_autorizacionespredata.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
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

using namespace detallepedido;

// Keeps the opener and the key from valores, where a missing Numero becomes 0, and lays out the
// controls. The order itself is read later, from showEvent().
frmMov_AutorizacionesPreData::frmMov_AutorizacionesPreData(const shell::ArgumentosVentana& a)
    : cola_(a.origen),
      serie_(a.valores.value(QStringLiteral("Serie")).toString()),
      numero_(a.valores.value(QStringLiteral("Numero")).toInt()),
      cab_(this)
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesPreData"));
    setWindowTitle(kTituloDetalle);
    setAttribute(Qt::WA_DeleteOnClose);

    MaxD_ = etiqueta(this, "MaxD");
    cab_.par(2, 2, QStringLiteral("DESCUENTO MAXIMO:"), MaxD_);
    cab_.datos->setColumnStretch(1, 1);
    cab_.datos->setColumnStretch(3, 1);

    // Makes a legend box that looks like a field but cannot be edited or focused, so Tab skips it.
    // Its width follows the text in the window's font plus 24 pixels, which keeps the whole legend
    // readable.
    auto leyenda = [this](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLineEdit>(this, nombre, texto);
        l->setReadOnly(true);
        l->setFocusPolicy(Qt::NoFocus);
        l->setMinimumWidth(fontMetrics().horizontalAdvance(texto) + 24);
        return l;
    };
    auto* costo = leyenda("Costo", kLeyendaCosto);
    auto* minimo = leyenda("Minimo", kLeyendaMinimo);
    // Red and blue are the key to the row colours that Color() picks in Cargar(); changing them on
    // one side only would make the legend misleading.
    costo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    minimo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"), QStringLiteral("Cantidad"),
                             QStringLiteral("P/Sistema"), QStringLiteral("Impuesto"), QStringLiteral("Descuento"), QStringLiteral("% Desc."),
                             QStringLiteral("Precio Final"), QStringLiteral("P/Minimo"), QStringLiteral("Costo"), QStringLiteral("Ganancia"),
                             QStringLiteral("Margen")});
    // The range covers the numeric columns, Cantidad to Margen, the last ten of the thirteen
    // headings.
    for (int c = 4; c <= 13; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);

    auto* autorizar = boton(this, "btAutorizar", QStringLiteral("Autorizar"), QStyle::SP_DialogApplyButton);
    auto* rechazar = boton(this, "btRechazar", QStringLiteral("Rechazar"), QStyle::SP_DialogCancelButton);
    auto* regresar = boton(this, "btRegresar", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    auto* info = boton(this, "cInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation);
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
    raiz->addLayout(cab_.datos);
    raiz->addLayout(leyendas);
    // The stretch of 1 gives the grid all the extra height when the window grows.
    raiz->addWidget(vsData_, 1);
    raiz->addLayout(botones);
    resize(1180, 520);
}

// Runs on each show, so the order is also read again after the window was hidden.
void frmMov_AutorizacionesPreData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmMov_AutorizacionesPreData::alReactivar() { Cargar(); }

// Hands the opener and the key given at opening to claveDeCola, which fills serie and numero. Both
// are valid for the callers only when the result is true.
bool frmMov_AutorizacionesPreData::clave(QString& serie, int& numero) const { return claveDeCola(cola_, serie_, numero_, serie, numero); }

// Reads the header before the lines. A failed header read leaves the screen and sello_ as they
// were; a failed line read leaves the new header over an empty grid.
void frmMov_AutorizacionesPreData::Cargar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero)) return;
    db::RecordSet rs;
    if (!cab_.leer(this, QStringLiteral("F"), serie, numero, rs)) return;
    MaxD_->setText(print::format(rs.field(QStringLiteral("MaxD")).toDecimal(), QStringLiteral("##,##0.00")) + QStringLiteral(" %"));
    // Comes from the record that filled the header, so the stamp and the order on screen belong
    // together until the next load.
    sello_ = rs.text(QStringLiteral("MODIFICADO"));

    vsData_->vaciar();
    db::RecordSet lineas;
    // The query also depends on the EAN parameter, which is read again on every load, so a changed
    // setting takes effect at the next activation.
    if (!Funciones::Consultar(LineasPrecio(Funciones::LeerParametro(QStringLiteral("EAN")), serie, numero), lineas)) return;
    for (; !lineas.eof(); lineas.next()) {
        const LineaPrecio l = LeerLineaPrecio(lineas);
        const int fila = vsData_->agregarFila(Textos(l));
        // An invalid colour means the line needs no mark, and its row keeps the grid's normal
        // look. Otherwise the colour spans columns 1 to 13, the full width of the grid.
        const QColor color = Color(l);
        if (color.isValid()) vsData_->setColorFila(fila, color, 1, 13);
    }
    vsData_->ajustarColumnas();
}

// Approves with selector 'F' under permission VM1. The permission is asked for only once there is
// an order to decide on.
void frmMov_AutorizacionesPreData::Autorizar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero) || !conPermiso(QStringLiteral("VM1"))) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Decidir(QStringLiteral("F"), serie, numero, Sesion::gIdUsuario, sello_), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    // One message box serves both results: the fixed approval text for code 0, or the server's own
    // description for another code. Only code 0 closes the window.
    Funciones::Mensaje(r.codigo == 0 ? kAutorizado : r.descripcion, QStringLiteral("Info"));
    if (r.codigo == 0) close();
}

// Refuses with selector 'H' under the same permission as approval. A code other than 0 is shown as
// an error and the window stays open, so the user can try again or leave.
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
    // Closing also destroys the window through WA_DeleteOnClose, so nothing that uses its members
    // may follow.
    close();
}

void frmMov_AutorizacionesPreData::Info() { abrirInfo(this, cab_.Cliente->text(), cab_.Nombre->text()); }
