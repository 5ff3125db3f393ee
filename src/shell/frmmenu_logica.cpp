/*
 * Decides what the main menu asks the database and what its option list holds, without touching a
 * widget. The builders only return a db::Statement; running it is left to the caller, and Filas
 * then turns the resulting record set into rows.
 */
#include "shell/frmmenu_logica.h"

namespace frmMenuLogica {

namespace {
const QString kModulo = QStringLiteral("KQ");
}

db::Statement Grupos()
{
    return db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("A")).text(QStringLiteral("IdModulo"), kModulo);
}

db::Statement Opciones(const QString& grupo, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("B"))
        .text(QStringLiteral("IdPadre"), grupo)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("IdModulo"), kModulo);
}

db::Statement Buscar(const QString& consulta, const QString& modulo)
{
    // An empty module falls back to this program's own, so a search with modulo "" goes out with
    // IdModulo "KQ".
    return db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("C"))
        .text(QStringLiteral("Consulta"), consulta)
        .text(QStringLiteral("IdModulo"), modulo.isEmpty() ? kModulo : modulo);
}

db::Statement AgregarFavorito(const QString& usuario, const QString& idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetMenu"), QStringLiteral("A"))
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("IdTabla"), idTabla);
}

db::Statement EliminarFavorito(const QString& usuario, const QString& idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetMenu"), QStringLiteral("B"))
        .text(QStringLiteral("IdTabla"), idTabla)
        .text(QStringLiteral("IdUsuario"), usuario);
}

std::vector<Opcion> Filas(db::RecordSet& rs, const QString& grupo)
{
    std::vector<Opcion> filas;
    // Reads from the current position to the end, so the record set comes back exhausted.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdTabla")), rs.text(QStringLiteral("IdMenu")), rs.text(QStringLiteral("Nombre"))});
    // This row does not come from the database: an empty "VA" result still lists it.
    if (grupo == QLatin1String("VA"))
        filas.push_back({QStringLiteral("0"), QStringLiteral("ZZZ"), QStringLiteral("Cambiar Clave de Acceso")});
    return filas;
}

bool Abre(const QString& codigo, bool permitido)
{
    // The code must match the one Filas gives its local row, which opens whatever permitido says.
    return permitido || codigo == QLatin1String("ZZZ");
}

MenuFavoritos Favoritos(const QString& grupo)
{
    // Exactly one flag is true: "FV" gives {false, true}, any other group, "" included, gives
    // {true, false}.
    const bool enFavoritos = grupo == kFavoritos;
    return {!enFavoritos, enFavoritos};
}

}  // namespace frmMenuLogica
