/*
 * Takes a cut-off date, a seller and a currency, asks for confirmation and then makes the
 * commission cut in the database. Imprimir holds the whole sequence: check the date, confirm, run
 * the cut under the scheme in force, and open the preview from the number the cut answered. The
 * classic scheme looks for pending invoices before it cuts, whereas the 2024 one does both in a
 * single call. The window does not close after a cut, and on closing it brings back the main menu
 * only if no other window opened it.
 */
#include "reports/frmrep_cortecomisiones.h"

#include "base/globales.h"
#include "reports/arrep_comisiones2024.h"
#include "reports/arrep_cortecomisiones.h"
#include "reports/comisiones.h"
#include "shell/conexion.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/menuprincipal.h"
#include "shell/sesion.h"
#include "shell/validaciones.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace C = reports::comisiones;

// An empty origen means that no window opened this one; closeEvent uses that to decide whether to
// show the menu.
frmRep_CorteComisiones::frmRep_CorteComisiones(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmRep_CorteComisiones"));
    setWindowTitle(QStringLiteral("Corte de Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);

    Fecha_ = crearFecha(QStringLiteral("Fecha"), QDate::currentDate());
    Fecha_->setMaximumWidth(110);
    IdVendedor_ = ui::control<QLineEdit>(this, "IdVendedor");
    IdVendedor_->setMaximumWidth(110);
    Nombre_ = ui::control<QLabel>(this, "Nombre");
    Nombre_->setFrameShape(QFrame::StyledPanel);
    Nombre_->setMinimumWidth(260);
    // Ties the code field to its name label, to the window that searches for sellers and to the
    // check of a typed code. Imprimir later takes the name for the heading from that same label.
    registrarCodigo(IdVendedor_, Nombre_,
                    ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return frmCat_ListasPreciosCliNew::Mostrar(std::move(p)); }, 7},
                    &ValidacionesDB::ValidarVendedor);
    auto* cbMoneda = crearMonedas();
    // With SAP the cut is always in the list's first currency.
    cbMoneda->setEnabled(!Funciones::ExisteParametro(QStringLiteral("SAP")));
    auto* cImprimir = ui::control<QPushButton>(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    // With auto-default off, Enter in a field cannot press a button by accident, which matters
    // where a button starts a cut.
    cImprimir->setAutoDefault(false);
    cSalida->setAutoDefault(false);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("FECHA DE CORTE:"), this), 0, 0);
    g->addWidget(Fecha_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("VENDEDOR:"), this), 1, 0);
    g->addWidget(IdVendedor_, 1, 1);
    g->addWidget(Nombre_, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("MONEDA:"), this), 2, 0);
    g->addWidget(cbMoneda, 2, 1, 1, 2);
    g->setColumnStretch(2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cSalida);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addStretch();
    todo->addLayout(botones);

    connect(cImprimir, &QPushButton::clicked, this, &frmRep_CorteComisiones::Imprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    moverFocoConTeclas();
    resize(520, 170);
}

QString frmRep_CorteComisiones::TituloConfirmacion()
{
    return QStringLiteral("EFECTUAR CORTE DE VENTAS?");
}

QString frmRep_CorteComisiones::TextoConfirmacion()
{
    // The blanks inside each line centre the text in the message box, so a change of wording needs
    // its padding adjusted too.
    return QStringList{QStringLiteral("AL PROCEDER CON EL CORTE DEBE DE TOMARSE EN CUENTA QUE:      "),
                       QString(),
                       QStringLiteral("       TODAS LAS FACTURAS QUE TENGAN MAS DE 60 DIAS DE       "),
                       QStringLiteral("      ADICIONALES A SU FECHA DE VENCIMIENTO Y 30 EN CASO     "),
                       QStringLiteral("         DE CREDITOS +90 DIAS, SERAN DESHABILITADAS          "),
                       QStringLiteral("       Y NO SALDRAN EN NINGUN OTRO CORTE !!NUNCA MAS!!       "),
                       QString()}
        .join(QLatin1Char('\n'));
}

// Shared by the three points of Imprimir where an answer has no rows. It returns nothing, so
// Imprimir can leave with it in one statement.
void frmRep_CorteComisiones::sinPendientes()
{
    Funciones::Mensaje(QStringLiteral("NO HAY FACTURAS PENDIENTES DE PAGO"), QStringLiteral("CORTE COMISIONES"));
}

void frmRep_CorteComisiones::Imprimir()
{
    const std::optional<QDate> fecha = reports::fechaDeTexto(Fecha_->text());
    if (!fecha) {
        Funciones::MostrarError(QString::fromUtf8("Ingrese una fecha válida"));
        Fecha_->setFocus();
        return;
    }
    // Any answer other than Ok leaves here, before a statement has been sent, so cancelling
    // changes nothing in the database.
    if (ui::messages().box(TituloConfirmacion(), TextoConfirmacion(), ui::Icon::Question, ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;

    const QString dia = fecha->toString(QStringLiteral("yyyy-MM-dd"));
    const QString vendedor = IdVendedor_->text();
    // The local variable hides the inherited method of the same name, so the call needs this->.
    const QString moneda = this->moneda(false);
    db::RecordSet rs;
    // The cut is made by one call that answers its number; the preview reads it back by that number,
    // so refreshing or exporting the preview never cuts again.
    if (Funciones::ExisteParametro(QStringLiteral("Comisiones2024"))) {
        if (!Funciones::Consultar(C::efectuarCorte2024(dia, vendedor, Sesion::gIdUsuario, moneda), rs)) return;
        if (rs.eof()) return sinPendientes();
        reports::VerComisiones2024(rs.field(QStringLiteral("CORTE_VENTAS")).toInt());
        return;
    }
    // The classic scheme first asks what would be cut. Without rows it stops here and
    // efectuarCorte is never called.
    if (!Funciones::Consultar(C::revisarCorte(dia, vendedor, Sesion::gIdUsuario, moneda), rs)) return;
    if (rs.eof()) return sinPendientes();
    // The cut's answer gets its own record set, and the new number is read from it, not from the
    // earlier check.
    db::RecordSet hecho;
    if (!Funciones::Consultar(C::efectuarCorte(dia, vendedor, Sesion::gIdUsuario, moneda), hecho)) return;
    // Another workstation took the same invoices in between.
    if (hecho.eof()) return sinPendientes();
    reports::VerCorteComisiones(C::reimprimirCorte(hecho.field(QStringLiteral("CORTE")).toInt()),
                                QStringLiteral("FECHA CORTE: ") + C::textoFecha(*fecha),
                                QStringLiteral("VENDEDOR: ") + vendedor + QStringLiteral(" - ") + Nombre_->text());
}

void frmRep_CorteComisiones::closeEvent(QCloseEvent* event)
{
    reports::VentanaReporte::closeEvent(event);
    // The zero timer puts the menu off until the event loop runs again, after this close has been
    // handled. The lambda captures nothing, so it does not matter that the window may be deleted
    // by then.
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}
