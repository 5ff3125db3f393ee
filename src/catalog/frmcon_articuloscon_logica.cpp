#include "catalog/frmcon_articuloscon_logica.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "print/format.h"

namespace frmCon_ArticulosConLogica {

db::Statement Busqueda(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulos"), QStringLiteral("44"))
        .text(QStringLiteral("Consulta"), texto.left(kLargoConsulta));
}

db::Statement Existencias(const QString& idPresentacion, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("04"))
        .integer(QStringLiteral("IDPRESENTACION"), frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion(idPresentacion))
        .text(QStringLiteral("IDUSUARIO"), usuario);
}

QString Precio(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDecimal(), QStringLiteral("##,##0.00"));
}

QString Cantidad(const db::Field& f)
{
    return frmCon_ArticulosPreciosExistenciasLogica::Cantidad(f.toDecimal());
}

}  // namespace frmCon_ArticulosConLogica
