/*
 * Holds the data side of the customer portfolio: it builds the statements, runs them through
 * `shell::Llamadas`, and shapes the results for the screen and the workbook. A portfolio read goes
 * from the filter to a statement, then to a record set and finally to `FilaCartera` rows. For an
 * export, `ValoresLibro` turns each row into cells and `ALibro` writes them under the headings, so
 * the two must agree on column order. Writes take the acting user along. Nothing is kept between
 * calls, so the caller holds the rows and their ticks.
 */
#include "customers/frmcat_carteras_logica.h"

#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_CarterasLogica {

// These fifteen headings pair by position with `Campos()` and with the cells of `ValoresLibro()`.
// A column added, removed or moved here needs the same change in both, and in `ALibro()` if it
// touches the first five.
QStringList Titulos()
{
    return {QStringLiteral("Codigo"),          QStringLiteral("Cliente"),         QStringLiteral("Nit"),
            QStringLiteral("Codigo Vendedor"), QStringLiteral("Nombre Vendedor"), QStringLiteral("Direccion"),
            QStringLiteral("Telefono"),        QStringLiteral("email"),           QStringLiteral("Contacto"),
            QStringLiteral("Enc. Pagos"),      QStringLiteral("Gte. Financiero"), QStringLiteral("Gte. General"),
            QStringLiteral("Dias Credito"),    QStringLiteral("Limite Credito"),  QStringLiteral("Fax/Registro")};
}

// Result column names in heading order: index 3, for example, is "IdVendedor" here and "Codigo
// Vendedor" in `Titulos()`. `Listar()` reads the same names one by one and does not go through
// this list, so a renamed column has to be changed in both places.
QStringList Campos()
{
    return {QStringLiteral("IdCliente"), QStringLiteral("Cliente"),   QStringLiteral("Nit"),        QStringLiteral("IdVendedor"),
            QStringLiteral("Vendedor"),  QStringLiteral("Direccion"), QStringLiteral("Telefono"),   QStringLiteral("Mail"),
            QStringLiteral("Contacto"),  QStringLiteral("Pagos"),     QStringLiteral("Financiero"), QStringLiteral("General"),
            QStringLiteral("Dias"),      QStringLiteral("Limite"),    QStringLiteral("Fax")};
}

// All three filters are sent on every call, blank ones included. The arguments come as customer,
// seller, NIT, but are attached by name with the seller first; since all are `QString`, the
// compiler will not notice two swapped at a call.
db::Statement Cartera(const QString& cliente, const QString& idVendedor, const QString& nit)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedoresCarteras"), QStringLiteral("01"))
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("Cliente"), cliente)
        .text(QStringLiteral("Nit"), nit);
}

db::Statement Adicionales(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedoresCarteras"), QStringLiteral("02")).text(QStringLiteral("IdCliente"), idCliente);
}

// Only builds the statement; the overload further down that takes `shell::Llamadas` sends it once
// per ticked row. The argument types alone tell the two apart.
db::Statement Reasignar(const QString& idCliente, const QString& idVendedor, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("06"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// Takes the seller before the customer, the reverse of `AgregarAdicional()`. Both are plain
// strings, so check the order when copying a call from one to the other.
db::Statement QuitarAdicional(const QString& idVendedor, const QString& idCliente, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("08"))
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// Headings fill row 0 and data row `f` lands on row `f + 1`, so the first customer is on sheet row
// 2. With no rows the workbook still gets its headings.
void ALibro(const QList<QVariantList>& filas, platform::Xlsx& libro)
{
    const QStringList titulos = Titulos();
    for (int c = 0; c < titulos.size(); ++c) libro.setText(0, c, titulos[c]);
    // Columns 0 to 4 are turned into strings before they are written, so a code "00123" is not
    // stored as 123. From column 5 on the variant goes in unchanged, which lets days (12) and
    // limit (13) arrive as numbers.
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas[f].size(); ++c) libro.set(f + 1, c, c < 5 ? QVariant(filas[f][c].toString()) : filas[f][c]);
    // The text format covers the same columns 0 to 4 that were written as strings above; the two
    // limits must move together.
    libro.columnFormat(0, 4, QStringLiteral("@"));
    libro.bold(0, 0, int(titulos.size()) - 1);
    libro.autoFit(0, int(titulos.size()) - 1);
}

QString PreguntaEliminar(const QString& codigo, const QString& nombre)
{
    return QStringLiteral("Desea eliminar el vendedor: ") + codigo + QStringLiteral(" - ") + nombre +
           QStringLiteral(" del Cliente Seleccionado?");
}

QString TituloAdicionales(const QString& idCliente, const QString& cliente)
{
    return QStringLiteral("Vendedores Adicionales del Cliente:  ") + idCliente + QLatin1Char('-') + cliente;
}

// The line break goes between entries, with none after the last. An empty list would leave the
// heading alone, which is why `Reasignar()` calls this only when something was refused.
QString AvisoRechazos(const QStringList& rechazos)
{
    return QStringLiteral("No se reasignaron los clientes:\n") + rechazos.join(QLatin1Char('\n'));
}

// An empty vector means the read worked and found no customers, while `nullopt` means it failed;
// callers must keep the two apart.
std::optional<std::vector<FilaCartera>> Listar(shell::Llamadas& db, const QString& cliente, const QString& idVendedor, const QString& nit)
{
    db::RecordSet rs;
    if (!db.consultar(Cartera(cliente, idVendedor, nit), rs)) return std::nullopt;
    std::vector<FilaCartera> filas;
    for (; !rs.eof(); rs.next()) {
        FilaCartera c;
        c.idCliente = rs.text(QStringLiteral("IdCliente"));
        c.cliente = rs.text(QStringLiteral("Cliente"));
        c.nit = rs.text(QStringLiteral("Nit"));
        c.idVendedor = rs.text(QStringLiteral("IdVendedor"));
        c.vendedor = rs.text(QStringLiteral("Vendedor"));
        c.direccion = rs.text(QStringLiteral("Direccion"));
        c.telefono = rs.text(QStringLiteral("Telefono"));
        c.mail = rs.text(QStringLiteral("Mail"));
        c.contacto = rs.text(QStringLiteral("Contacto"));
        c.pagos = rs.text(QStringLiteral("Pagos"));
        c.financiero = rs.text(QStringLiteral("Financiero"));
        c.general = rs.text(QStringLiteral("General"));
        // "Dias" is read twice: as text to show exactly what came back, and below as an integer
        // for the workbook.
        c.dias = rs.text(QStringLiteral("Dias"));
        c.diasNumero = rs.field(QStringLiteral("Dias")).toInt();
        c.limite = rs.field(QStringLiteral("Limite")).toDecimal();
        c.fax = rs.text(QStringLiteral("Fax"));
        filas.push_back(c);
    }
    return filas;
}

// The order must match `Titulos()`, because `ALibro()` places cells by index alone. The days come
// from `diasNumero` and not from the text in `dias`.
QVariantList ValoresLibro(const FilaCartera& c)
{
    return {c.idCliente, c.cliente,   c.nit,        c.idVendedor, c.vendedor, c.direccion,  c.telefono,
            c.mail,      c.contacto,  c.pagos,      c.financiero, c.general,  QVariant(c.diasNumero), QVariant::fromValue(c.limite),
            c.fax};
}

// Each ticked row is its own call, so one refusal neither stops the rows after it nor undoes those
// before it. The result holds indexes into `filas`, in ascending order: with rows 0, 2 and 3
// ticked and row 2 refused, it is {0, 3}. The caller can use them to update just those rows.
std::vector<int> Reasignar(shell::Llamadas& db, const std::vector<FilaCartera>& filas, const QString& idVendedor,
                           const QString& usuario)
{
    std::vector<int> hechas;
    QStringList rechazos;
    for (size_t f = 0; f < filas.size(); ++f) {
        const auto& c = filas[f];
        if (!c.marcada) continue;
        db::RecordSet rs;
        // A failed call leaves no answer to read, so the customer is listed by code and name
        // without a reason.
        if (!db.consultar(Reasignar(c.idCliente, idVendedor, usuario), rs)) {
            rechazos << c.idCliente + QStringLiteral(" - ") + c.cliente;
            continue;
        }
        // A call that went through can still carry a refusal in its answer. Empty text means the
        // move was accepted; otherwise the text is added after the customer's name.
        const QString rechazo = db::leerRespuesta(rs).rechazo();
        if (!rechazo.isEmpty()) {
            rechazos << c.idCliente + QStringLiteral(" - ") + c.cliente + QStringLiteral(": ") + rechazo;
            continue;
        }
        hechas.push_back(int(f));
    }
    // One notice gathers all the refusals, and it is shown before the moved rows are handed back.
    if (!rechazos.isEmpty()) Funciones::MostrarError(AvisoRechazos(rechazos));
    return hechas;
}

// Follows the same convention as `Listar()`: `nullopt` for a failed read, an empty vector for a
// customer without additional sellers.
std::optional<std::vector<Adicional>> ListarAdicionales(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(Adicionales(idCliente), rs)) return std::nullopt;
    std::vector<Adicional> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("IdVendedor")), rs.text(QStringLiteral("Nombre"))});
    return filas;
}

db::Statement AgregarAdicional(const QString& idCliente, const QString& idVendedor, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("07"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .text(QStringLiteral("IdUsuario"), usuario);
}

bool Agregar(shell::Llamadas& db, const QString& idCliente, const QString& idVendedor, const QString& usuario)
{
    return db.grabar(AgregarAdicional(idCliente, idVendedor, usuario));
}

// A "no" returns before any statement is sent. The seller comes from `a`, but the customer has to
// be passed separately because `Adicional` does not hold it.
bool Quitar(shell::Llamadas& db, const Adicional& a, const QString& idCliente, const QString& usuario)
{
    if (!Funciones::Preguntar(PreguntaEliminar(a.idVendedor, a.nombre), QStringLiteral("Eliminar?"))) return false;
    db.ejecutar(QuitarAdicional(a.idVendedor, idCliente, usuario));
    return true;
}

}  // namespace frmCat_CarterasLogica
