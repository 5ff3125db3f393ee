/*
 * Builds the statements for back-office users and their sellers, and runs them through the
 * shell::Llamadas the caller passes in. Reads go through one helper that turns a record set into
 * rows of code and name; removals ask the question, then write. No state is kept between calls, so
 * each function depends on its arguments and the database alone.
 */
#include "customers/frmcat_backoffice_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_BackOfficeLogica {

namespace {

// Selectors are passed as text, so the leading zero of "06" is kept. QLatin1String reads the bytes
// as Latin-1, which the plain digits used here satisfy.
db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(selector));
}

// A failed read gives nullopt, while a read without rows gives an empty vector; callers must keep
// the two apart. The code's field differs by query, IdBO or IdVendedor, so it is a parameter, but
// the name is read from Nombre in both.
std::optional<std::vector<Fila>> leer(shell::Llamadas& db, const db::Statement& s, const QString& campoCodigo)
{
    db::RecordSet rs;
    if (!db.consultar(s, rs)) return std::nullopt;
    std::vector<Fila> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(campoCodigo), rs.text(QStringLiteral("Nombre"))});
    return filas;
}

}  // namespace

db::Statement Usuarios()
{
    return get("06");
}

db::Statement Candidatos()
{
    return get("07");
}

db::Statement DarAcceso(const QString& usuario)
{
    return set("02").text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Vendedores(const QString& idBo)
{
    return get("08").text(QStringLiteral("IdBo"), idBo);
}

db::Statement QuitarUsuario(const QString& idBo, const QString& usuario)
{
    return set("05").text(QStringLiteral("IdBo"), idBo).text(QStringLiteral("IdUsuario"), usuario);
}

// All three arguments are QStrings, so a swapped pair compiles without complaint. The back-office
// code comes first here, whereas QuitarVendedor takes the seller first.
db::Statement AgregarVendedor(const QString& idBo, const QString& idVendedor, const QString& usuario)
{
    return set("03").text(QStringLiteral("IdBo"), idBo).text(QStringLiteral("IdVendedor"), idVendedor).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement QuitarVendedor(const QString& idVendedor, const QString& idBo, const QString& usuario)
{
    return set("04").text(QStringLiteral("IdVendedor"), idVendedor).text(QStringLiteral("IdBO"), idBo).text(QStringLiteral("IdUsuario"), usuario);
}

std::optional<std::vector<Fila>> ListarUsuarios(shell::Llamadas& db)
{
    return leer(db, Usuarios(), QStringLiteral("IdBO"));
}

std::optional<std::vector<Fila>> ListarVendedores(shell::Llamadas& db, const QString& idBo)
{
    return leer(db, Vendedores(idBo), QStringLiteral("IdVendedor"));
}

// Answering no returns before any statement is built. The row's code is used both in the question
// and in the statement, so what is confirmed is what is sent.
bool EliminarUsuario(shell::Llamadas& db, const Fila& bo, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el Back Office: ") + bo.codigo + QStringLiteral(" - ") + bo.nombre,
                              QStringLiteral("Eliminar?")))
        return false;
    db.grabar(QuitarUsuario(bo.codigo, usuario));
    return true;
}

bool EliminarVendedor(shell::Llamadas& db, const Fila& vendedor, const QString& idBo, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el vendedor: ") + vendedor.codigo + QStringLiteral(" - ") + vendedor.nombre
                                  + QStringLiteral(" del Back Office Seleccionado?"),
                              QStringLiteral("Eliminar?")))
        return false;
    db.grabar(QuitarVendedor(vendedor.codigo, idBo, usuario));
    return true;
}

// Passes on the write's own result, unlike the removals, whose true only means that the question
// was answered yes.
bool Agregar(shell::Llamadas& db, const QString& idBo, const QString& idVendedor, const QString& usuario)
{
    return db.grabar(AgregarVendedor(idBo, idVendedor, usuario));
}

// A row with code 12 and name Ana gives "Vendedores de: [12] [Ana]".
QString TituloVendedores(const Fila& bo)
{
    return QStringLiteral("Vendedores de: [") + bo.codigo + QStringLiteral("] [") + bo.nombre + QLatin1Char(']');
}

}  // namespace frmCat_BackOfficeLogica
