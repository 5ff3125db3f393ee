/*
 * Supplies what report windows share: cutting codes out of combo rows, parsing dates, filling a
 * layout's header and turning query results into sheets. Sheets are filled in two ways: tablaDe
 * copies a record set into memory for grillaALibro to paste a span of its columns, while
 * celdasALibro writes straight from the record set through a callback. Both ways use up the rows
 * in one forward pass, and rangoColumnas translates column letters for both.
 */
#include "reports/reportecomun.h"

#include "base/globales.h"
#include "layouts/comun.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/zcommon.h"

#include <QRegularExpression>

namespace reports {

QString textoRangos(const QDate& inicial, const QDate& final)
{
    const QString f = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("DE:  ") + print::format(inicial, f) + QStringLiteral("  A:  ") + print::format(final, f);
}

QString codigoTipo(const QString& filaTipo)
{
    return filaTipo.left(2);
}

QString codigoMoneda(const QString& filaMoneda, bool recortar)
{
    const QString c = filaMoneda.left(5);
    return recortar ? c.trimmed() : c;
}

std::optional<QDate> fechaDeTexto(const QString& texto)
{
    // QDate rejects days that do not exist, so "31-02-2024" gives nothing instead of rolling over
    // into March.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

void llenarEncabezado(print::report::Report& r, const Encabezado& e)
{
    auto poner = [&r](const char* nombre, const QString& texto) {
        if (auto* c = r.findControl(QString::fromLatin1(nombre))) c->caption = texto;
    };
    poner("NomCorp", Sesion::gNomCorp);
    if (e.inicial.isValid() && e.final.isValid()) poner("lRangos", textoRangos(e.inicial, e.final));
    poner("lTipo", e.tipo);
    if (!e.reporte.isEmpty()) poner("lReporte", e.reporte);
    poner("lUsuario", Sesion::gIdUsuario);
    if (auto* logo = r.findControl(QStringLiteral("LogCorp"))) logo->picture = zCommon::Logo().toImage();
}

print::report::SourceFactory fuente(const db::Statement& sentencia, const QString& cursor)
{
    return layouts::Fuente(sentencia, cursor);
}

Tabla tablaDe(db::RecordSet& rs)
{
    Tabla t;
    for (int i = 0; i < rs.columnCount(); ++i) t.columnas << rs.columnName(i);
    for (; !rs.eof(); rs.next()) {
        QVariantList fila;
        for (int i = 0; i < t.columnas.size(); ++i) fila << rs.field(i).toVariant();
        t.filas << fila;
    }
    return t;
}

// Letters count in base 26 with A as 1, then one is taken off: "AB" is 1*26 + 2 - 1 = 27. A digit
// ends the reading, so "C5" is 2; "F" alone gives 5 and 5, and text with no leading letter gives
// -1.
std::pair<int, int> rangoColumnas(const QString& rango)
{
    auto columna = [](const QString& s) {
        int c = 0;
        for (QChar ch : s) {
            if (!ch.isLetter()) break;
            c = c * 26 + (ch.toUpper().unicode() - u'A' + 1);
        }
        return c - 1;
    };
    const QStringList partes = rango.split(u':');
    const int a = columna(partes.value(0));
    return {a, partes.size() > 1 ? columna(partes[1]) : a};
}

void grillaALibro(const Tabla& t, int primera, int ultima, const QStringList& columnasTexto, platform::Xlsx& libro)
{
    // One more than the result columns, for the fixed column. With five result columns this is 6:
    // ultima -2 becomes 4, which leaves out the last result column, while -1 or anything past the
    // end becomes 5.
    const int columnasGrilla = int(t.columnas.size()) + 1;
    if (ultima < -1)
        ultima = columnasGrilla + ultima;  // counted from the end: -2 is the one before the last
    else if (ultima < 0 || ultima >= columnasGrilla)
        ultima = columnasGrilla - 1;
    primera = std::max(primera, 1);
    QList<int> texto;
    for (const auto& c : columnasTexto) texto << rangoColumnas(c).first;
    for (int g = primera; g <= ultima; ++g) {
        // Text columns are matched by sheet position, not grid position: with primera 2, "F" is
        // sheet column 5, hence grid column 7 and t.columnas[6].
        const int hoja = g - primera;
        const bool comoTexto = texto.contains(hoja);
        libro.setText(0, hoja, t.columnas[g - 1]);
        for (int f = 0; f < t.filas.size(); ++f) {
            const QVariant& v = t.filas[f][g - 1];
            // What the grid shows is what is pasted; a text column keeps it exactly (leading zeros).
            libro.set(f + 1, hoja, comoTexto ? QVariant(print::text(v)) : v);
        }
        if (comoTexto) libro.columnFormat(hoja, hoja, QStringLiteral("@"));
    }
}

QString textoAvance(int escritas, int total)
{
    const QString f = QStringLiteral("##,##0");
    return print::format(double(escritas), f) + QStringLiteral(" de ") + print::format(double(total), f);
}

void celdasALibro(const LibroCeldas& l, db::RecordSet& rs, platform::Xlsx& libro, const std::function<void(int, int)>& avance)
{
    for (int c = 0; c < l.titulos.size(); ++c) libro.setText(0, c, l.titulos[c]);
    const int total = rs.rowCount();
    int escritas = 0;
    // Every row is written: the sheet has room for far more than a 16-bit row counter reached.
    for (; !rs.eof(); rs.next()) {
        // Row 0 holds the titles, so the first result row goes to sheet row 1; the count rises
        // only after the row is written.
        l.fila(libro, escritas + 1, rs);
        ++escritas;
        if (avance) avance(escritas, total);
    }
    // The floor of 0 keeps the last column from becoming -1 when there are no titles.
    const int ultima = std::max(0, int(l.titulos.size()) - 1);
    libro.bold(0, 0, ultima);
    libro.autoFit(0, ultima);
    for (const auto& [rango, formato] : l.formatos) {
        const auto [a, b] = rangoColumnas(rango);
        libro.columnFormat(a, b, formato);
    }
}

}  // namespace reports
