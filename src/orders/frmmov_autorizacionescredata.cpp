/*
 * Shows one order from the credit queue with its customer's limit, pending amount and lines, and
 * lets the user approve or refuse it; a second window lists that customer's pending orders. The
 * order window gets its key through clave(), reads header and lines in Cargar(), and keeps the
 * MODIFICADO value in sello_ for decidir(). Saldo, Pendientes and Info take the customer from the
 * header labels, so they work with what the last Cargar() put there. Both windows load when shown
 * and again when reactivated.
 */
#include "orders/frmmov_autorizacionescredata.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "layouts/arinfo_antik.h"
#include "orders/frmmov_autorizaciones_logica.h"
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
// The commas group thousands and the 0 before the point keeps a zero amount visible: 1234.5 reads
// 1,234.50 and 0 reads 0.00.
const QString kMonto = QStringLiteral("##,##0.00");
}

// Keeps the opener as cola_ and the key passed in valores; a missing Numero becomes 0 and a
// missing Serie an empty string. Only controls are built here, and reading the order waits for
// showEvent().
frmMov_AutorizacionesCreData::frmMov_AutorizacionesCreData(const shell::ArgumentosVentana& a)
    : cola_(a.origen),
      serie_(a.valores.value(QStringLiteral("Serie")).toString()),
      numero_(a.valores.value(QStringLiteral("Numero")).toInt()),
      cab_(this)
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesCreData"));
    setWindowTitle(kTituloDetalle);
    setAttribute(Qt::WA_DeleteOnClose);

    LIMITE_ = etiqueta(this, "LIMITE");
    PendienteF_ = etiqueta(this, "PendienteF");
    PendienteF_->setCursor(Qt::PointingHandCursor);
    PendienteF_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    // A QLabel has no clicked signal, so clicks on the amount are caught in eventFilter().
    PendienteF_->installEventFilter(this);
    cab_.par(2, 2, QStringLiteral("LIMITE:"), LIMITE_);
    cab_.par(3, 2, QStringLiteral("SALDO PENDIENTE DE FACTURAR:"), PendienteF_);
    cab_.datos->addWidget(new QLabel(QStringLiteral("<- Doble click para ver detalle."), this), 3, 4);
    cab_.datos->setColumnStretch(1, 1);
    cab_.datos->setColumnStretch(4, 1);

    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(6);
    lvData_->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"), QStringLiteral("Cantidad"),
                              QStringLiteral("Precio"), QStringLiteral("Total")});
    // Aligns the headings of Cantidad, Precio and Total only; Cargar() has to align the cells of
    // each row itself.
    for (int c = 3; c < 6; ++c) lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    auto* saldo = boton(this, "cSaldo", QStringLiteral("Saldo"), QStyle::SP_FileDialogContentsView);
    auto* notas = boton(this, "Instrucciones", QStringLiteral("Notas"), QStyle::SP_FileDialogDetailedView);
    notas->setToolTip(QStringLiteral("Ver y Modificar Instrucciones del Pedido"));
    auto* autorizar = boton(this, "btAutorizar", QStringLiteral("Autorizar"), QStyle::SP_DialogApplyButton);
    auto* rechazar = boton(this, "btRechazar", QStringLiteral("Rechazar"), QStyle::SP_DialogCancelButton);
    auto* regresar = boton(this, "btRegresar", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    auto* info = boton(this, "cInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation);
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
    raiz->addLayout(cab_.datos);
    raiz->addWidget(lvData_, 1);
    raiz->addLayout(botones);
    resize(900, 480);
}

// Runs on each show, not just the first, so a window that was hidden and shown again also reads
// the order afresh.
void frmMov_AutorizacionesCreData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmMov_AutorizacionesCreData::alReactivar() { Cargar(); }

// Leaves the choice of order to claveDeCola, which gets the opener as well as the key given at
// opening. Callers use serie and numero only after a true result.
bool frmMov_AutorizacionesCreData::clave(QString& serie, int& numero) const { return claveDeCola(cola_, serie_, numero_, serie, numero); }

// Reads the header first and the lines second. If the header cannot be read, the old lines and the
// old sello_ stay together on screen; if only the lines fail, the new header stands over an empty
// list.
void frmMov_AutorizacionesCreData::Cargar()
{
    QString serie;
    int numero = 0;
    if (!clave(serie, numero)) return;
    db::RecordSet rs;
    if (!cab_.leer(this, QStringLiteral("I"), serie, numero, rs)) return;
    // The label shows the currency's text, while its tag carries the id that Saldo() needs.
    ui::setTag(cab_.Moneda, rs.text(QStringLiteral("IdMoneda")));
    LIMITE_->setText(print::format(rs.field(QStringLiteral("Limite")).toDecimal(), kMonto));
    PendienteF_->setText(print::format(rs.field(QStringLiteral("PendienteF")).toDecimal(), kMonto));
    // Taken from the same record as the header on screen, so a decision is sent with the stamp of
    // the order the user was looking at.
    sello_ = rs.text(QStringLiteral("MODIFICADO"));

    // clear() removes the rows but keeps the headings set in the constructor.
    lvData_->clear();
    db::RecordSet lineas;
    if (!Funciones::Consultar(LineasCredito(serie, numero), lineas)) return;
    for (; !lineas.eof(); lineas.next()) {
        // Passing the list as parent appends the row and makes the list its owner, so nothing here
        // deletes it.
        auto* i = new QTreeWidgetItem(lvData_, {lineas.text(QStringLiteral("IDARTICULO")), lineas.text(QStringLiteral("ARTICULO")),
                                                lineas.text(QStringLiteral("PRESENTACION")),
                                                print::format(lineas.field(QStringLiteral("CANTIDAD")).toDecimal(), kMonto),
                                                print::format(lineas.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), kMonto),
                                                print::format(lineas.field(QStringLiteral("LINEA")).toDecimal(), kMonto)});
        for (int c = 3; c < 6; ++c) i->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < lvData_->columnCount(); ++c) lvData_->resizeColumnToContents(c);
}

// Carries out both decisions: selector 'G' approves, and 'I', the other value passed here,
// refuses. The window closes only when the server answers with code 0; on a failed query or
// another code it stays open for a new attempt.
void frmMov_AutorizacionesCreData::decidir(const QString& selector)
{
    QString serie;
    int numero = 0;
    // The key is checked first, so permission VM2 is not asked for when there is no order to
    // decide on.
    if (!clave(serie, numero) || !conPermiso(QStringLiteral("VM2"))) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Decidir(selector, serie, numero, Sesion::gIdUsuario, sello_), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    // A query that ran may still carry a refusal; its text comes from the server's answer.
    if (r.codigo != 0) {
        Funciones::MostrarError(r.descripcion);
        return;
    }
    const bool autoriza = selector == QLatin1String("G");
    Funciones::Mensaje(autoriza ? kAutorizado : kDenegado, autoriza ? QStringLiteral("Autorizado") : QStringLiteral("Denegado"));
    // Has to stay last, because WA_DeleteOnClose makes closing also destroy this window.
    close();
}

void frmMov_AutorizacionesCreData::Autorizar() { decidir(QStringLiteral("G")); }

void frmMov_AutorizacionesCreData::Rechazar() { decidir(QStringLiteral("I")); }

// Opens the balance by age for the customer in the header, with the currency as id and as text.
// Does nothing while the customer label is empty.
void frmMov_AutorizacionesCreData::Saldo()
{
    if (cab_.Cliente->text().isEmpty()) return;
    layouts::VistaSaldoPorAntiguedad(cab_.Cliente->text(), ui::tag(cab_.Moneda).trimmed(), cab_.Moneda->text());
}

// Opens the notes of this order as a separate window, identified by a tag that ClaveNotas builds
// from series and number.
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
    // No pointer to the window is kept, so it has to free itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
}

// Opens the customer's pending orders. The customer code travels in the tag, which the new window
// stores and uses as its query key.
void frmMov_AutorizacionesCreData::Pendientes()
{
    if (cab_.Cliente->text().isEmpty()) return;
    shell::ArgumentosVentana a{this};
    a.tag = cab_.Cliente->text();
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_AutorizacionesCrePed"), a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The new window sets no title of its own, so it is given here from the customer's code and
    // name.
    w->setWindowTitle(TituloPendientes(cab_.Cliente->text(), cab_.Nombre->text()));
    abrirHija(w);
}

void frmMov_AutorizacionesCreData::Info() { abrirInfo(this, cab_.Cliente->text(), cab_.Nombre->text()); }

bool frmMov_AutorizacionesCreData::eventFilter(QObject* o, QEvent* e)
{
    // The event type is tested before the cast, since only mouse events may be read as
    // QMouseEvent. The release of a single left click already matches.
    if (o == PendienteF_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Pendientes();
        // True ends the handling here, so the label does not process the click as well.
        return true;
    }
    return ui::Ventana::eventFilter(o, e);
}

// Builds an empty grid and stores the customer in the tag; rows arrive with the first show.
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
    // Covers Escape pressed inside the grid, while keyPressEvent() handles it when the key reaches
    // the window itself.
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

// Empties the grid before the query, so a failed read leaves no orders of an earlier load on
// screen.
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
