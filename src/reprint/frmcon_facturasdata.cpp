/*
 * Shows one invoice read-only, with its header in text boxes, its lines in a list and their sum
 * below. The constructor builds the widgets and stores the series and number, but reads nothing.
 * The first show and each reactivation run Limpiar and then CargarFactura, in that order, because
 * loading adds rows to the list and does not empty it. One query answers both header and lines:
 * the first row fills the boxes, then the loop walks the rows from that same one. The boxes are
 * found by object name, so the table of names ties building, clearing and filling together.
 */
#include "reprint/frmcon_facturasdata.h"

#include "base/decimal.h"
#include "base/texto.h"
#include "print/format.h"
#include "reprint/reimpresionfacturas.h"
#include "shell/conexion.h"
#include "ui/controles.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frmCon_FacturasDataLogica {

// A null date gives an empty text; a caller that wants a visible mark for it must test first, as
// Aprobacion does.
QString FechaHora(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

QString Aprobacion(const db::Field& f, bool fecha)
{
    // The null test comes before the choice of kind, so a missing approval date reads "N/A" too;
    // left to FechaHora it would come out empty.
    if (f.isNull()) return QStringLiteral("N/A");
    return fecha ? FechaHora(f) : f.toString();
}

}  // namespace frmCon_FacturasDataLogica

namespace {

// Runs parallel to kEtiquetas: entry i names the box and entry i there is its label, so both
// change together. The names are also the keys that Limpiar and CargarFactura pass to findChild,
// whose result they use directly; a box renamed here must be renamed there as well.
const char* const kCajas[] = {"tCliente", "tNombre", "tNit", "Vendedor", "Fecha", "Pedido", "Usuario", "Impresion",
                              "AutorizaPrecio", "FechaPrecio", "AutorizaCredito", "FechaCredito", "Instrucciones"};
const char* const kEtiquetas[] = {"CODIGO", "CLIENTE", "NIT", "VENDEDOR", "FECHA", "PEDIDO", "USUARIO", "IMPRESION",
                                  "AUTORIZA PRECIO", "FECHA (PRECIO)", "AUTORIZA CREDITO", "FECHA (CREDITO)", "INSTRUCCIONES"};

}  // namespace

frmCon_FacturasData::frmCon_FacturasData(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmCon_FacturasData"));
    setWindowTitle(QStringLiteral("Consulta de Factura"));
    // Must come first: Serie_ and Numero_ are null until the widgets are built.
    construir();
    Serie_->setText(argumentos.valores.value(QStringLiteral("Serie")).toString());
    Numero_->setText(argumentos.valores.value(QStringLiteral("Numero")).toString());
}

void frmCon_FacturasData::construir()
{
    QFont letra(QStringLiteral("Arial Narrow"), 9);
    setFont(letra);
    // Serie and Numero are made here too but stay out of kCajas, which is what keeps them from
    // being cleared.
    auto caja = [&](const char* nombre) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setReadOnly(true);
        return c;
    };
    Serie_ = caja("Serie");
    Numero_ = caja("Numero");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("SERIE"), this), 0, 0);
    grid->addWidget(Serie_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("NUMERO"), this), 0, 2);
    grid->addWidget(Numero_, 0, 3);
    for (int i = 0; i < int(std::size(kCajas)); ++i) {
        // Two label and box pairs share a row, below the row of series and number. Entry 5 lands
        // in row 3, columns 2 and 3; entry 12, the last, in row 7 with its box spanning columns 1
        // to 3.
        const int fila = 1 + i / 2, col = (i % 2) * 2;
        grid->addWidget(new QLabel(QLatin1String(kEtiquetas[i]), this), fila, col);
        // The instructions, last, take the whole row.
        const bool ultima = i == int(std::size(kCajas)) - 1;
        grid->addWidget(caja(kCajas[i]), fila, col + 1, 1, ultima ? 3 : 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    lvData_ = ui::control<QTreeWidget>(this, "lvData");
    lvData_->setRootIsDecorated(false);
    lvData_->setHeaderLabels({QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("ARTICULO"),
                              QStringLiteral("PRESENTACION"), QStringLiteral("CANTIDAD"), QStringLiteral("PRECIO"),
                              QStringLiteral("VALOR")});
    // Columns 4 to 6 are quantity, price and value. The header is aligned here, and each row is
    // aligned the same way when CargarFactura creates it.
    for (int c = 4; c <= 6; ++c) lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    Total_ = ui::control<QLabel>(this, "Total", QStringLiteral("0.00"));
    Total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* cImprimir = ui::control<QPushButton>(this, "cImprimir", QStringLiteral("Imprimir"));
    connect(cImprimir, &QPushButton::clicked, this, &frmCon_FacturasData::cImprimir_Click);

    auto* pie = new QHBoxLayout;
    pie->addWidget(cImprimir);
    pie->addStretch(1);
    pie->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    pie->addWidget(Total_);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    // The stretch factor gives the list the spare height when the window grows.
    lay->addWidget(lvData_, 1);
    lay->addLayout(pie);
    resize(820, 560);
}

// With "12,345" in the box, ANumero receives "12345". The box keeps its commas, since text()
// returns a copy and remove works on that.
int frmCon_FacturasData::numero() const
{
    // The number as the opener wrote it, thousands separators and all.
    return int(Funciones::ANumero(Numero_->text().remove(QLatin1Char(','))));
}

// Serie_ and Numero_ are left alone, because CargarFactura reads the invoice key back from them
// right after.
void frmCon_FacturasData::Limpiar()
{
    // Every box, so a load that fails shows nothing of the invoice shown before.
    for (const char* c : kCajas) findChild<QLineEdit*>(QLatin1String(c))->clear();
    // Removes the rows only; the column headers stay.
    lvData_->clear();
    Total_->setText(QStringLiteral("0.00"));
}

void frmCon_FacturasData::CargarFactura()
{
    db::RecordSet rs;
    // A failed query, or one without rows, leaves the window as it was, which after Limpiar means
    // empty boxes and a total of 0.00.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("47"))
                                  .text(QStringLiteral("SERIE"), Serie_->text())
                                  .integer(QStringLiteral("NUMERO"), numero()),
                              rs))
        return;
    if (rs.eof()) return;
    using namespace frmCon_FacturasDataLogica;
    // Accepts only names listed in kCajas, since the box found is used without a test.
    auto poner = [&](const char* caja, const QString& valor) { findChild<QLineEdit*>(QLatin1String(caja))->setText(valor); };
    poner("tCliente", rs.text(QStringLiteral("IDCLIENTE")));
    poner("tNombre", rs.text(QStringLiteral("TNOMBRE")));
    poner("tNit", rs.text(QStringLiteral("TNIT")));
    poner("Vendedor", rs.text(QStringLiteral("VENDEDOR")));
    poner("Fecha", FechaHora(rs.field(QStringLiteral("FECHA"))));
    poner("Pedido", rs.text(QStringLiteral("Ped_Id")));
    poner("Usuario", rs.text(QStringLiteral("Usuario")));
    poner("Impresion", rs.text(QStringLiteral("UsuarioF")));
    poner("Instrucciones", rs.text(QStringLiteral("Instrucciones")));
    // The flag tells Aprobacion how to write a value that is present: false for plain text, true
    // for a date and time.
    poner("AutorizaPrecio", Aprobacion(rs.field(QStringLiteral("Autoriza_Precio")), false));
    poner("FechaPrecio", Aprobacion(rs.field(QStringLiteral("Fecha_Precio")), true));
    poner("AutorizaCredito", Aprobacion(rs.field(QStringLiteral("Autoriza_Credito")), false));
    poner("FechaCredito", Aprobacion(rs.field(QStringLiteral("Fecha_Credito")), true));

    // The total is summed from the lines, not taken from the header: lines of 100.00 and 25.50
    // show 125.50.
    base::Decimal total;
    const QString patron = QStringLiteral("##,##0.00");
    // Reading the header did not advance the record set, so the first row is still current and its
    // line is not lost. A skipped row still reaches rs.next() through the loop header.
    for (; !rs.eof(); rs.next()) {
        // An invoice without lines answers its header alone.
        if (rs.field(QStringLiteral("IDTABLA")).isNull()) continue;
        // Building the item with the list as parent adds it as a row and hands over its ownership.
        auto* item = new QTreeWidgetItem(lvData_);
        item->setText(0, rs.text(QStringLiteral("IDTABLA")));
        item->setText(1, rs.text(QStringLiteral("IDARTICULO")));
        item->setText(2, rs.text(QStringLiteral("ARTICULO")));
        item->setText(3, rs.text(QStringLiteral("PRESENTACION")));
        item->setText(4, print::format(rs.field(QStringLiteral("CANTIDAD")).toDecimal(), patron));
        item->setText(5, print::format(rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), patron));
        item->setText(6, print::format(rs.field(QStringLiteral("VALOR")).toDecimal(), patron));
        for (int c = 4; c <= 6; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        total += rs.field(QStringLiteral("VALOR")).toDecimal();
    }
    // Done after the loop so that the widths fit the rows just added.
    for (int c = 0; c < lvData_->columnCount(); ++c) lvData_->resizeColumnToContents(c);
    Total_->setText(print::format(total, patron));
}

void frmCon_FacturasData::cImprimir_Click()
{
    ReimpresionFacturas::ReimprimirCertificada(Serie_->text(), numero());
}

void frmCon_FacturasData::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    if (mostrada_) return;
    // Set before loading, so a further show event, even one that arrives during the load, does not
    // read the invoice a second time.
    mostrada_ = true;
    Limpiar();
    CargarFactura();
}

void frmCon_FacturasData::alReactivar()
{
    Limpiar();
    CargarFactura();
}
