/*
 * Checks the lost-sales filter, reads the matching records and prepares each cell as a shown text
 * plus, for numbers, its value. Filtrar drives this: Revisar first, then Sentencia, then one cell
 * per entry of Campos() through Texto. ListaALibro works later and separately, from the model of
 * the list on screen. Titulos() and Campos() are parallel lists, and the window relies on their
 * shared order.
 */
#include "catalog/frmcon_ventaperdida_logica.h"

#include "platform/xlsx.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/ventanalista.h"

namespace frmCon_VentaPerdidaLogica {

std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_,
                             const std::optional<qint64>& agencia)
{
    if (!inicial) return Aviso{QStringLiteral("Ingrese una fecha inicial válida"), QStringLiteral("fechaInicial")};
    if (!final_) return Aviso{QStringLiteral("Ingrese una fecha final válida"), QStringLiteral("fechaFinal")};
    // The same day twice is accepted. Of the two dates, the first is the one that gets the focus.
    if (*final_ < *inicial)
        return Aviso{QStringLiteral("La fecha final debe ser mayor o igual a la inicial"), QStringLiteral("fechaInicial")};
    // Only a missing choice is refused; 0 is a value and passes.
    if (!agencia) return Aviso{QStringLiteral("Debe seleccionar una agencia"), QStringLiteral("IdAgencia")};
    return std::nullopt;
}

// Takes plain values, so Revisar must have accepted the optionals before they are dereferenced for
// this call.
db::Statement Sentencia(qint64 agencia, const QDate& inicial, const QDate& final_)
{
    const QString f = QStringLiteral("yyyy-MM-dd");
    return db::Statement::opcion(QStringLiteral("xopGetVentaPerdida"), QStringLiteral("01"))
        .integer(QStringLiteral("IdAgencia"), agencia)
        .text(QStringLiteral("fechaInicial"), inicial.toString(f))
        .text(QStringLiteral("fechaFinal"), final_.toString(f));
}

const QStringList& Titulos()
{
    static const QStringList t{QStringLiteral("Agencia"),  QStringLiteral("Fecha"),        QStringLiteral("SKU"),
                               QStringLiteral("Codigo"),   QStringLiteral("Articulo"),     QStringLiteral("Presentacion"),
                               QStringLiteral("Proveedor"), QStringLiteral("Cantidad"),    QStringLiteral("Precio"),
                               QStringLiteral("Total"),    QStringLiteral("Cliente"),      QStringLiteral("Discriminar"),
                               QStringLiteral("Usuario")};
    return t;
}

// Each entry belongs to the title at the same index, though the names may differ: SKU shows
// IdPresentacion and Codigo shows IdArticulo. A new column needs an entry in both lists at the
// same place.
const QStringList& Campos()
{
    static const QStringList c{QStringLiteral("Agencia"),  QStringLiteral("Fecha"),       QStringLiteral("IdPresentacion"),
                               QStringLiteral("IdArticulo"), QStringLiteral("Descripcion"), QStringLiteral("Presentacion"),
                               QStringLiteral("Proveedor"), QStringLiteral("Cantidad"),   QStringLiteral("Precio"),
                               QStringLiteral("Total"),    QStringLiteral("Cliente"),     QStringLiteral("Discriminar"),
                               QStringLiteral("Usuario")};
    return c;
}

// IdPresentacion counts as a number for alignment, yet Texto shows it without the amount format.
bool Numerica(const QString& campo)
{
    static const QStringList numericas{QStringLiteral("IdPresentacion"), QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                                       QStringLiteral("Total")};
    return numericas.contains(campo);
}

QString Texto(const QString& campo, const db::Field& f)
{
    // Comes before the general null test, which would otherwise leave these two columns blank
    // instead of N/A.
    if (campo == QLatin1String("Agencia") || campo == QLatin1String("Cliente"))
        return f.isNull() ? QStringLiteral("N/A") : f.toString();
    // Past this point the field has a value, so a missing amount stays blank and is not shown as
    // 0.00.
    if (f.isNull()) return {};
    if (campo == QLatin1String("Fecha")) return print::format(f.toDate(), QStringLiteral("dd-MMM-yyyy"));
    if (campo == QLatin1String("Cantidad") || campo == QLatin1String("Precio") || campo == QLatin1String("Total"))
        return print::format(f.toDecimal(), QStringLiteral("##,##0.00"));
    return f.toString();
}

Consulta Filtrar(shell::Llamadas& db, const Filtro& f)
{
    if (auto a = Revisar(f.inicial, f.final_, f.agencia)) return {std::move(a), std::nullopt};
    db::RecordSet rs;
    // Neither a refusal nor rows: that is how the caller sees a failed read. An answer without
    // records gives an empty list instead.
    if (!db.consultar(Sentencia(*f.agencia, *f.inicial, *f.final_), rs)) return {};
    const QStringList& campos = Campos();
    std::vector<Fila> filas;
    for (; !rs.eof(); rs.next()) {
        Fila fila;
        for (const QString& campo : campos) {
            // Whether a value is kept depends on the type of the field in the answer, not on
            // Numerica(); a null number gets an empty QVariant.
            const db::Field c = rs.field(campo);
            // Numbers go to the workbook as numbers.
            fila.push_back({Texto(campo, c), c.isNumeric() && !c.isNull() ? c.toVariant() : QVariant()});
        }
        filas.push_back(std::move(fila));
    }
    return {std::nullopt, std::move(filas)};
}

void ListaALibro(const QAbstractItemModel* modelo, platform::Xlsx& libro)
{
    ui::aLibro(modelo, libro);
    // Rows and columns count from 0, so the header is row 0 and, with the window's 13 columns, the
    // last one is 12.
    libro.bold(0, 0, modelo->columnCount() - 1);
    libro.autoFit(0, modelo->columnCount() - 1);
}

}  // namespace frmCon_VentaPerdidaLogica
