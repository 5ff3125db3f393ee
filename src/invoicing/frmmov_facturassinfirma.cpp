/*
 * Lists the session user's invoices in a table and retries the signature of one of them, by
 * double-click or by button. CargarFacturas fills modelo_ at construction, on "Actualizar" and
 * after each retry. Both retry paths meet in reintentarFila, which passes the invoice's series and
 * number to the logic's Reintentar together with the calls held by servicios(). EsquemaVigente is
 * asked anew for each load and each retry, so the window keeps no scheme of its own.
 */
#include "invoicing/frmmov_facturassinfirma.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "printing/certificacion.h"
#include "printing/impresionfacturas.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/columnas.h"
#include "ui/controles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace frmMov_FacturasSinFirmaLogica;

frmMov_FacturasSinFirma::frmMov_FacturasSinFirma(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_FacturasSinFirma"));
    setWindowTitle(QStringLiteral("Facturas sin firma electronica - Doble click en factura para generar firma"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before the load, which uses the model and the table created here.
    construir();
    CargarFacturas();
}

// The services are built on the first call and then shared by all windows of this class. The
// reference is not const, so replacing a function through it changes later retries everywhere.
Servicios& frmMov_FacturasSinFirma::servicios()
{
    static Servicios s = [] {
        Servicios d;
        d.certificar = [](const QString& tipo, const QString& serie, int numero, short forzar) -> short {
            // Reintentar takes -1 as the sign of success, so the listo flag is translated to -1 or
            // 0.
            return Impresion::Preparar({Impresion::Preparacion::Fel, tipo, serie, numero, forzar}).listo ? -1 : 0;
        };
        // The invoicing window's dispatcher, issuing: a GFACE layout registers the document again.
        d.reimprimir = [](const QString& serie, int numero) {
            ImpresionFacturas::AvisarLineas(ImpresionFacturas::ImprimirFactura(serie, numero, {true}));
        };
        return d;
    }();
    return s;
}

void frmMov_FacturasSinFirma::construir()
{
    // The window is the model's parent and deletes it; a QTableView does not own the model it is
    // given.
    modelo_ = new Modelo({{QStringLiteral("Serie"), [](const Fila& f) { return f.serie; }},
                          {QStringLiteral("Numero"), [](const Fila& f) { return QString::number(f.numero); }},
                          {QStringLiteral("Fecha"), [](const Fila& f) { return print::format(f.fecha, QStringLiteral("dd-MMM-yyyy")); }},
                          {QStringLiteral("Nit"), [](const Fila& f) { return f.nit; }},
                          {QStringLiteral("Cliente"), [](const Fila& f) { return f.cliente; }},
                          {QStringLiteral("Valor"), [](const Fila& f) { return TextoValor(f.valor); }}},
                         this);
    vsData_ = ui::control<QTableView>(this, "vsData");
    vsData_->setModel(modelo_);
    vsData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, so that the current index names a single invoice for "Re Imprimir".
    vsData_->setSelectionMode(QAbstractItemView::SingleSelection);
    vsData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsData_->verticalHeader()->hide();
    vsData_->horizontalHeader()->setStretchLastSection(false);

    auto* command1 = ui::control<QPushButton>(this, "Command1", QStringLiteral("Actualizar"));
    auto* command2 = ui::control<QPushButton>(this, "Command2", QStringLiteral("Re Imprimir"));
    command1->setAutoDefault(false);
    command2->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(command1);
    botones->addWidget(command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vsData_);
    layout->addLayout(botones);
    resize(760, 420);

    connect(command1, &QPushButton::clicked, this, &frmMov_FacturasSinFirma::CargarFacturas);
    connect(command2, &QPushButton::clicked, this, &frmMov_FacturasSinFirma::Reintentar);
    // Only a data cell reports a double-click: the heading row and an empty grid do nothing.
    connect(vsData_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { reintentarFila(i.row()); });
}

void frmMov_FacturasSinFirma::CargarFacturas()
{
    db::RecordSet rs;
    std::vector<Fila> filas;
    // When the query fails, filas stays empty and the table is cleared, so it does not go on
    // showing rows from an earlier read.
    if (Funciones::Consultar(Sentencia(EsquemaVigente(), Sesion::gIdUsuario), rs)) filas = Filas(rs);
    modelo_->reemplazar(std::move(filas));
    Funciones::AjustarColumnas(vsData_);
}

void frmMov_FacturasSinFirma::Reintentar()
{
    // Without a current cell, as in an empty table, the button does nothing.
    const QModelIndex actual = vsData_->currentIndex();
    if (actual.isValid()) reintentarFila(actual.row());
}

void frmMov_FacturasSinFirma::reintentarFila(int fila)
{
    const Fila* f = modelo_->fila(fila);
    if (!f) return;
    // Series and number are copied because f points at a row of the model: a reload in the middle
    // of the retry would replace the rows under it.
    const QString serie = f->serie;
    const int numero = f->numero;
    // The namespace must be written out, because inside the class the plain name Reintentar finds
    // the member that takes no arguments.
    frmMov_FacturasSinFirmaLogica::Reintentar(EsquemaVigente(), serie, numero, servicios());
    // The list is read again whether the retry succeeded or not, so the answer is not looked at.
    CargarFacturas();
}
