/*
 * Imports price agreements from an Excel workbook, one database call per row, and writes each
 * row's outcome back into the same file. Cargar reads the chosen file in two ways: libro receives
 * the colours and messages, hoja gives the cell values. LeerFila turns a row into a Fila whose fin
 * ends the loop and whose error keeps the row from being sent. The workbook is saved once, after
 * the loop, even when a call failed, and the catalog is refreshed last.
 */
#include "catalog/cargaprecios25.h"

#include "base/globales.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "ui/messages.h"

#include <QApplication>

namespace CargaPrecios25 {

namespace {

// The rows a template may hold under its heading row.
constexpr int kUltimaFila = 100000;

// Holds the wait cursor for as long as it lives, so leaving the loop by any path restores the
// pointer.
struct Espera {
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

// A date cell, or a number as the spreadsheet's day serial; anything else is no date.
QDate fecha(const platform::XlsxCell& c)
{
    if (c.kind == platform::XlsxCell::Kind::Date) return c.date().date();
    if (c.kind != platform::XlsxCell::Kind::Number) return {};
    const auto n = c.number();
    if (!n || n->signo() <= 0) return {};
    // Spreadsheets count a 29 February 1900 that never existed, so the base is 30 December 1899:
    // serial 61 then gives 1 March 1900, and later dates agree.
    return QDate(1899, 12, 30).addDays(n->entero());
}

}  // namespace

Fila LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    Fila f;
    const platform::XlsxCell& pres = hoja.cell(fila, kColPresentacion);
    if (pres.isEmpty()) {
        f.fin = true;
        return f;
    }
    QStringList noNumericas;
    const auto numero = [&](int col, base::Decimal& destino) {
        const platform::XlsxCell& c = hoja.cell(fila, col);
        // A blank cell leaves destino at its initial 0 and is no error in itself; only a filled
        // cell that is not a number is noted.
        if (c.isEmpty()) return;
        if (const auto v = c.number())
            destino = *v;
        else
            noNumericas << platform::Xlsx::columnName(col);
    };
    base::Decimal presentacion;
    numero(kColPresentacion, presentacion);
    // A text in the presentation column also leaves 0, but noNumericas then holds that column, so
    // the row is reported as wrong instead of ending the import.
    if (noNumericas.isEmpty() && presentacion.esCero()) {
        f.fin = true;
        return f;
    }
    f.presentacion = presentacion.entero();
    f.cliente = hoja.cell(fila, kColCliente).text.trimmed();
    f.desde = fecha(hoja.cell(fila, kColDesde));
    f.vence = fecha(hoja.cell(fila, kColVence));
    numero(kColKgMensual, f.kgMensual);
    numero(kColKgTotal, f.kgTotal);
    numero(kColPrecioAn, f.precioAn);
    numero(kColPrecioAu, f.precioAu);
    numero(kColCostoR, f.costoR);
    // Cut to 200 characters without a message to the user.
    f.comentarios = hoja.cell(fila, kColComentarios).text.left(200);

    // The checks add up, so one row can carry several messages. A text in the authorised price
    // column leaves precioAu at 0 and yields both the missing price and the non-numeric column.
    if (f.cliente.isEmpty()) f.error += QStringLiteral("  .NO VIENE CODIGO DE CLIENTE");
    if (!f.desde.isValid() || !f.vence.isValid()) f.error += QStringLiteral("  .EL RANGO DE FECHAS ES INCORRECTO");
    if (f.precioAu.esCero()) f.error += QStringLiteral("  .NO VIENE EL PRECIO AUTORIZADO");
    // A text where a number belongs fails its row, not the whole load.
    for (const QString& col : noNumericas) f.error += QStringLiteral("  .LA COLUMNA %1 NO CONTIENE UN NUMERO").arg(col);
    return f;
}

void Cargar(frmCat_ListasPreciosCon* catalogo)
{
    const auto falla = [](const QString& texto) { Funciones::Mensaje(texto, QStringLiteral("Error"), ui::Icon::Critical); };
    Funciones::Mensaje(QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.") + QChar(u'\r'), QStringLiteral("Info"));
    const auto archivo = print::report::askOpenFile(QStringLiteral("Excel Workbook (*.xlsx)"));
    if (!archivo || archivo->trimmed().isEmpty()) {
        falla(QString::fromUtf8("Se seleccionó Cancelar."));
        return;
    }
    platform::XlsxPatch libro;
    if (!libro.open(*archivo)) {
        falla(libro.error());
        return;
    }
    // Sheet indexes start at 0: the template's second sheet is index 1 in the read below and in
    // the writes to libro.
    if (libro.sheetCount() < 2) {
        falla(QStringLiteral("EL LIBRO NO TIENE LA SEGUNDA HOJA DE LA PLANTILLA"));
        return;
    }
    QString error;
    const auto hoja = platform::readXlsxSheet(*archivo, 1, &error);
    if (!hoja) {
        falla(error);
        return;
    }

    // The early returns are all above this line, so none of them can leave the catalog disabled.
    if (catalogo) catalogo->setEnabled(false);
    bool errores = false, fallo = false, alFin = false;
    {
        // This block ends before the save, so the connection is closed and the cursor restored
        // before a closing message appears.
        Espera espera;
        Funciones::Conexion cn;
        fallo = !cn;
        // Starts at 1 to skip the heading row. If the connection did not open, fallo is already
        // true and no row is read.
        for (int fila = 1; !fallo && fila < kUltimaFila; ++fila) {
            const Fila f = LeerFila(*hoja, fila);
            if (f.fin) {
                alFin = true;
                break;
            }
            QString texto = f.error;
            if (texto.isEmpty()) {
                db::RecordSet rs;
                const auto s = db::Statement::procedure(QStringLiteral("xopSetLP25"))
                                   .text(QStringLiteral("IdCliente"), f.cliente)
                                   .integer(QStringLiteral("IdPresentacion"), f.presentacion)
                                   .date(QStringLiteral("Desde"), f.desde)
                                   .date(QStringLiteral("Vence"), f.vence)
                                   .decimal(QStringLiteral("KGMensual"), f.kgMensual)
                                   .decimal(QStringLiteral("KGTotal"), f.kgTotal)
                                   .decimal(QStringLiteral("PrecioAn"), f.precioAn)
                                   .decimal(QStringLiteral("PrecioAu"), f.precioAu)
                                   .decimal(QStringLiteral("CostoR"), f.costoR)
                                   .text(QStringLiteral("Comentarios"), f.comentarios)
                                   .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
                // A failed call stops the import, whereas an error text returned by the procedure
                // only marks its row and lets the next one go on.
                if (!cn.Consultar(s, rs)) {
                    // Shown already; the rows before stay filed and painted.
                    fallo = true;
                    break;
                }
                // A result without rows counts as filed.
                texto = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
            }
            errores = errores || !texto.isEmpty();
            // Colours columns 0 to 18 (A to S); the message goes beside them in column 19.
            libro.fillRange(1, fila, 0, kColMensaje - 1, texto.isEmpty() ? kArchivada : kFallida);
            libro.setValue(1, fila, kColMensaje, texto.isEmpty() ? QVariant() : QVariant(texto));
        }
    }
    // Runs after a failed call too, so the file keeps the marks of the rows handled before it.
    const bool guardado = libro.save();
    if (catalogo) catalogo->setEnabled(true);
    if (!guardado) falla(libro.error());
    // After a failure the closing messages are left out, including the one about rows with errors.
    // alFin tells an import that met its end row from one that used up the row limit.
    if (!fallo) {
        if (alFin)
            Funciones::Mensaje(QStringLiteral("Carga finalizada"), QStringLiteral("Info"));
        else
            Funciones::Mensaje(QStringLiteral("Carga Finalizada"), QString());
        if (errores) Funciones::MostrarError(QStringLiteral("Se detectaron errores en la carga, revise su plantilla"));
    }
    if (catalogo) catalogo->GetDataLPE();
}

}  // namespace CargaPrecios25
