#include "customers/frmcat_supervisores_logica.h"

namespace frmCat_SupervisoresLogica {

namespace {

db::Statement get(const char* o)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QLatin1String(o));
}

db::Statement set(const char* o)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(o));
}

}  // namespace

db::Statement Todos()
{
    return get("E");
}

db::Statement Buscar(const QString& consulta)
{
    return get("F").text(QStringLiteral("CONSULTA"), consulta);
}

db::Statement Eliminar(const QString& idSupervisor)
{
    return set("G").text(QStringLiteral("IDVENDEDOR"), idSupervisor);
}

db::Statement Vendedores(const QString& idSupervisor)
{
    return get("H").text(QStringLiteral("IDVENDEDOR"), idSupervisor);
}

db::Statement Quitar(const QString& idVendedor, const QString& idSupervisor)
{
    return set("H").text(QStringLiteral("IDVENDEDOR"), idVendedor).text(QStringLiteral("IDSUPERVISOR"), idSupervisor);
}

db::Statement Candidatos(int modo, const QString& idSupervisor, const QString& consulta)
{
    if (modo == 0) return get("G").text(QStringLiteral("Consulta"), consulta);
    return get("I").text(QStringLiteral("IDVENDEDOR"), idSupervisor).text(QStringLiteral("Consulta"), consulta);
}

db::Statement Elegir(int modo, const QString& idVendedor, const QString& idSupervisor, const QString& usuario)
{
    if (modo == 0) return set("F").text(QStringLiteral("IDVENDEDOR"), idVendedor).text(QStringLiteral("IdUsuario"), usuario);
    return set("I")
        .text(QStringLiteral("IDVENDEDOR"), idVendedor)
        .text(QStringLiteral("IDSUPERVISOR"), idSupervisor)
        .text(QStringLiteral("IdUsuario"), usuario);
}

}  // namespace frmCat_SupervisoresLogica
