#include "reports/frmrep_comisiones_logica.h"

namespace frmRep_ComisionesLogica {

db::Statement Ventas(const QString& inicial, const QString& final_, const QString& vendedores, const QString& series,
                     const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("38"))
        .text(QStringLiteral("Fecha_Inicial"), inicial)
        .text(QStringLiteral("Fecha_Final"), final_)
        .text(QStringLiteral("rVendedores"), vendedores)
        .text(QStringLiteral("rSeries"), series)
        .text(QStringLiteral("IdMoneda"), moneda);
}

db::Statement Cobros(const QString& inicial, const QString& final_, const QString& vendedores, const QString& documentos,
                     const QString& cargos, const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetCobrosRecibos"), QStringLiteral("08"))
        .text(QStringLiteral("Fecha_Inicial"), inicial)
        .text(QStringLiteral("Fecha_Final"), final_)
        .text(QStringLiteral("rVendedores"), vendedores)
        .text(QStringLiteral("rDocumentos"), documentos)
        .text(QStringLiteral("rSeries"), cargos)
        .text(QStringLiteral("IdMoneda"), moneda);
}

db::Statement LineasFactura(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("41"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Documento(const QString& opcion, const QString& transaccion, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopConsultasCC"), QStringLiteral("OPCION"), opcion)
        .text(QStringLiteral("CXC_TRANSACCION"), transaccion)
        .integer(QStringLiteral("NUMERO"), numero);
}

}  // namespace frmRep_ComisionesLogica
