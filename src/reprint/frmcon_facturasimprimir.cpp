/*
 * Offers the documents of one invoice as buttons and hands each click on to a print routine or to
 * the detail window. The constructor builds the widgets and then copies the opener's values into
 * labels; two of these are hidden and serve as the store for the series and number that every
 * print click reads back. Invoice and pick list go straight on with that key, while the receipt
 * needs a query first to find its own transaction and number.
 */
#include "reprint/frmcon_facturasimprimir.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/armov_picklist.h"
#include "printing/impresion.h"
#include "reprint/frmcon_facturasimprimir_logica.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace frmCon_FacturasImprimirLogica;

db::Statement factura(const QString& selector, const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), selector)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

}  // namespace

frmCon_FacturasImprimir::frmCon_FacturasImprimir(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmCon_FacturasImprimir"));
    setWindowTitle(QStringLiteral("Seleccione Documento a Imprimir"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    construir();
    const QVariantMap& v = argumentos.valores;
    Factura_->setText(v.value(QStringLiteral("Factura")).toString());
    Serie_->setText(v.value(QStringLiteral("Serie")).toString());
    Numero_->setText(v.value(QStringLiteral("Numero")).toString());
    // The button is looked up by name because construir keeps no member for it, so this must
    // follow construir. Only printing the invoice depends on the permission; the other buttons
    // stay enabled.
    findChild<QPushButton*>(QStringLiteral("cFactura"))
        ->setEnabled(Funciones::TienePermiso(QStringLiteral("VX03"), Sesion::gIdUsuario, true));
}

void frmCon_FacturasImprimir::construir()
{
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(fondo);

    // The sample text lasts only until the constructor writes the opener's value over it.
    Factura_ = ui::control<QLabel>(this, "Factura", QStringLiteral("XXX-123456789"));
    QFont arial(QStringLiteral("Arial"), 14);
    arial.setBold(true);
    Factura_->setFont(arial);
    Factura_->setAlignment(Qt::AlignCenter);
    Serie_ = ui::control<QLabel>(this, "Serie");
    Numero_ = ui::control<QLabel>(this, "Numero");
    Serie_->hide();
    Numero_->hide();

    // The action's type is left open so that both this class's own slots and QWidget::close can be
    // connected.
    auto boton = [&](const char* nombre, const QString& texto, auto accion) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setMinimumHeight(34);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Factura_);
    lay->addWidget(boton("cDetalle", QStringLiteral("Ver Detalle de Factura"), &frmCon_FacturasImprimir::cDetalle_Click));
    lay->addWidget(boton("cFactura", QStringLiteral("Imprimir Factura"), &frmCon_FacturasImprimir::cFactura_Click));
    lay->addWidget(boton("cRecibo", QStringLiteral("Imprimir Recibo"), &frmCon_FacturasImprimir::cRecibo_Click));
    lay->addWidget(boton("cCheck", QStringLiteral("Imprimir Checklist"), &frmCon_FacturasImprimir::cCheck_Click));
    lay->addWidget(boton("cSalir", QStringLiteral("Cerrar esta Pantalla"), &QWidget::close));
    setFixedWidth(320);
}

// Expects plain digits. Blanks around them are trimmed, but toInt answers 0 for an empty text or
// one with thousands separators.
int frmCon_FacturasImprimir::numero() const
{
    return Numero_->text().trimmed().toInt();
}

void frmCon_FacturasImprimir::cFactura_Click()
{
    ImprimirFactura(Serie_->text(), numero());
}

void frmCon_FacturasImprimir::cRecibo_Click()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(factura(QStringLiteral("36"), Serie_->text(), numero()), rs)) return;
    QString cctran;
    int ccnum = 0;
    // The last receipt that paid the invoice.
    for (; !rs.eof(); rs.next()) {
        // Each row overwrites the one before, so the order of the query decides: rows numbered 10,
        // 12 and 15 leave 15.
        cctran = rs.text(QStringLiteral("Cxc_Transaccion"));
        ccnum = int(rs.field(QStringLiteral("Numero")).toInt());
    }
    // Blank when the query gave no rows and also when its last row has no transaction; both end in
    // the same message.
    if (cctran.trimmed().isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Solo se pueden reimprimir recibos de pagos de contado"));
        return;
    }
    ImprimirRecibo(cctran, ccnum);
}

void frmCon_FacturasImprimir::cCheck_Click()
{
    ImprimirPickList(Serie_->text(), numero());
}

void frmCon_FacturasImprimir::cDetalle_Click()
{
    shell::ArgumentosVentana a;
    a.origen = this;
    // The number travels as text, and the detail window turns it into an integer itself.
    a.valores = {{QStringLiteral("Serie"), Serie_->text()}, {QStringLiteral("Numero"), Numero_->text()}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_FacturasData"), a);
    // Without a window there is nothing to attach, and the chooser stays as it is.
    if (!w) return;
    abrirHija(w);
}

void frmCon_FacturasImprimir::ImprimirFactura(const QString& serie, int numero)
{
    Impresion::Contexto c;
    // Marks the call as coming from the chooser, so that the common print routine can tell it from
    // others.
    c.situacion = Impresion::Situacion::Selector;
    Impresion::Imprimir({serie, numero}, c);
}

// The preview window is returned for callers that want it; cCheck_Click ignores it.
print::report::PreviewWindow* frmCon_FacturasImprimir::ImprimirPickList(const QString& serie, int numero)
{
    return layouts::VerPickList(serie, numero);
}
