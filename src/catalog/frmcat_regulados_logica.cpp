/*
 * Checks and formats what is entered for a regulated-product rule, builds the database statements,
 * and runs them through shell::Llamadas. The statement builders send nothing themselves; the
 * functions that take a Llamadas do. Reads return an empty optional when the call fails, which
 * keeps a failure apart from a result without rows. Saving goes through Revisar first, and its
 * approval is what lets the maximum be read without a further check.
 */
#include "catalog/frmcat_regulados_logica.h"

#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QRegularExpression>

namespace frmCat_ReguladosLogica {

// Commas are dropped wherever they stand, so " 1,234.5 " is read as 1234.5 and "1,2,3" as 123.
// "5." and ".5" count as numbers; "", "." and anything with a sign do not.
std::optional<base::Decimal> LeerMaximo(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char(','));
    static const QRegularExpression numero(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return base::Decimal::leer(t);
}

// The result can be read back by LeerMaximo: "1234.5" gives "1,234.50", which again means 1234.5.
QString FormatoMaximo(const QString& texto)
{
    const auto d = LeerMaximo(texto);
    return d ? print::format(*d, QStringLiteral("##,##0.00")) : texto;
}

// An empty result guarantees that LeerMaximo(maximo) holds a value above zero; both save paths
// dereference it on that ground, so this check must stay.
std::optional<QString> Revisar(const QString& idArticulo, const QString& maximo, const QString& dias)
{
    if (idArticulo.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar al menos un articulo");
    const auto m = LeerMaximo(maximo);
    if (!m || m->signo() <= 0) return QStringLiteral("Debe definir un maximo de venta");
    // toLongLong gives 0 for empty or non-numeric text, so those are refused together with zero
    // and negatives.
    if (dias.trimmed().toLongLong() <= 0) return QStringLiteral("Debe definir un maximo de dias");
    return std::nullopt;
}

// The option picks the operation, and its numbers mean different things in each procedure. For
// xopGetArtRegulados "01" reads exceptions, "02" the list and "03" one rule; for
// xopSetArtRegulados "01" saves a rule, "02" adds an exception and "03" removes one.
db::Statement Lista() { return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("02")); }

db::Statement Regla(qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("03")).integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Excepciones(qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("01")).integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Grabar(const QString& idArticulo, qint64 idTipoArticulo, const base::Decimal& maximo, qint64 dias, const QString& usuario,
                     qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("01"))
        .text(QStringLiteral("IdArticulo"), idArticulo)
        .integer(QStringLiteral("IdTipoArticulo"), idTipoArticulo)
        .decimal(QStringLiteral("Maximo"), maximo)
        .integer(QStringLiteral("Dias"), dias)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Remover(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("03")).integer(QStringLiteral("IdTabla"), idTabla);
}

}  // namespace frmCat_ReguladosLogica

namespace frmCat_ReguladosLogica {

std::optional<std::vector<Regulado>> Listar(shell::Llamadas& db)
{
    db::RecordSet rs;
    // A failed call gives nullopt; a list without rules gives an empty vector.
    if (!db.consultar(Lista(), rs)) return std::nullopt;
    std::vector<Regulado> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdRegulado")).toInt(), rs.text(QStringLiteral("IdArticulo")),
                         rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Tipo"))});
    return filas;
}

std::optional<std::optional<Datos>> LeerRegla(shell::Llamadas& db, qint64 idRegulado)
{
    db::RecordSet rs;
    if (!db.consultar(Regla(idRegulado), rs)) return std::nullopt;
    // Has to be an explicit empty inner optional: returning nullopt here would empty the outer one
    // and look like a failed call.
    if (rs.eof()) return std::optional<Datos>();
    return std::optional<Datos>(Datos{rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Tipo")),
                                      rs.text(QStringLiteral("IdTipoArticulo")), FormatoMaximo(rs.text(QStringLiteral("Maximo"))),
                                      rs.text(QStringLiteral("Dias"))});
}

std::optional<std::vector<Excepcion>> LeerExcepciones(shell::Llamadas& db, qint64 idRegulado)
{
    db::RecordSet rs;
    if (!db.consultar(Excepciones(idRegulado), rs)) return std::nullopt;
    std::vector<Excepcion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("IdCliente")),
                         rs.text(QStringLiteral("Cliente"))});
    return filas;
}

std::optional<qint64> GrabarRegla(shell::Llamadas& db, const Entradas& e, const QString& usuario, qint64 idRegulado)
{
    if (const auto aviso = Revisar(e.idArticulo, e.maximo, e.dias)) {
        Funciones::MostrarError(*aviso);
        return std::nullopt;
    }
    db::RecordSet rs;
    // Text that is not a number in idTipoArticulo goes out as 0, because Revisar does not look at
    // that field.
    if (!db.consultar(Grabar(e.idArticulo, e.idTipoArticulo.toLongLong(), *LeerMaximo(e.maximo), e.dias.toLongLong(), usuario, idRegulado), rs))
        return std::nullopt;
    // The id the server gave: "+" and the next "Grabar" act on this rule.
    if (!rs.eof()) return rs.text(QStringLiteral("IdRegulado")).toLongLong();
    // With no row in the answer the caller's id stands: 57 stays 57, and 0 stays 0.
    return idRegulado;
}

// Only the first letter of the kind is sent, so "Mayorista" goes as "M" and an empty text stays
// empty. IdRegulado goes as a decimal here, while the other statements send it as an integer.
db::Statement Exceptuar(qint64 idRegulado, const QString& idCliente, const QString& tipo, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("02"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("Tipo"), tipo.left(1))
        .text(QStringLiteral("IdUsuario"), usuario)
        .decimal(QStringLiteral("IdRegulado"), QString::number(idRegulado));
}

bool AgregarExcepcion(shell::Llamadas& db, qint64 idRegulado, const QStringList& cliente, const QString& usuario)
{
    // value() yields an empty string when the row has fewer columns, where indexing would be out
    // of range.
    return db.grabar(Exceptuar(idRegulado, cliente.value(0), cliente.value(3), usuario));
}

bool QuitarExcepcion(shell::Llamadas& db, qint64 idTabla)
{
    // Answering no returns false just like a failed call, so the caller cannot tell the two apart.
    if (!Funciones::Preguntar(QStringLiteral("Esta seguro de remover de excepciones a este cliente?"), QStringLiteral("Remover?"))) return false;
    return db.grabar(Remover(idTabla));
}

}  // namespace frmCat_ReguladosLogica
