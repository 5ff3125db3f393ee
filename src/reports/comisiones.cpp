#include "reports/comisiones.h"

#include <QLocale>

namespace reports::comisiones {

namespace {

db::Statement corteA(const QString& retorna, const QString& fecha, const QString& vendedor, const QString& usuario,
                     const QString& moneda)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("FECHA_CORTE"), fecha)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("RETORNA"), retorna)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

}  // namespace

db::Statement revisarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return corteA(QStringLiteral("S"), fecha, vendedor, usuario, moneda);
}

db::Statement efectuarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return corteA(QStringLiteral("N"), fecha, vendedor, usuario, moneda);
}

db::Statement reimprimirCorte(int corte)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("01"))
        .integer(QStringLiteral("CORTE_VENTAS"), corte);
}

db::Statement eliminarCorte(int corte, const QString& usuario, const QString& tipo)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasComisiones"), QStringLiteral("02"))
        .integer(QStringLiteral("IdCorte"), corte)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("Tipo"), tipo);
}

db::Statement efectuarCorte2024(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 1)
        .text(QStringLiteral("FECHA_CORTE"), fecha)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("IDUSUARIO"), usuario)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

db::Statement reimprimirCorte2024(int corte)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 3).integer(QStringLiteral("Corte_Ventas"), corte);
}

db::Statement eliminarCorte2024(int corte, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 2)
        .integer(QStringLiteral("Corte_Ventas"), corte)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement descuentosCorte(int corte)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("B"))
        .integer(QStringLiteral("CORTE_VENTAS"), corte);
}

db::Statement listaCortes(const QString& inicial, const QString& final_, const QString& tipo, const QString& vendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("01"))
        .text(QStringLiteral("FechaInicial"), inicial)
        .text(QStringLiteral("FechaFinal"), final_)
        .text(QStringLiteral("Tipo"), tipo)
        .text(QStringLiteral("IdVendedor"), vendedor);
}

db::Statement mesesConTasa(int anio)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("02"))
        .integer(QStringLiteral("Año"), anio);
}

db::Statement vendedoresDelMes(const QString& mes, const QString& anio)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("03"))
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Año"), anio);
}

db::Statement grabarTasa(const QString& mes, const QString& anio, const QString& tasa, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasComisiones"), QStringLiteral("01"))
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Ano"), anio)
        .decimal(QStringLiteral("Tasa"), tasa)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement grabarMeta(const QString& vendedor, const QString& mes, const QString& anio, const QString& meta,
                         const QString& tabla, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("01"))
        .text(QStringLiteral("IdVendedor"), vendedor)
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Año"), anio)
        .decimal(QStringLiteral("Meta"), meta)
        .text(QStringLiteral("Tabla"), tabla)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement meses()
{
    return db::Statement::sql(QStringLiteral("SELECT idmes AS \"IDMES\", largoesp AS \"LARGOESP\" FROM meses ORDER BY idmes"));
}

db::Statement tablasMedicion()
{
    return db::Statement::sql(QStringLiteral("SELECT DISTINCT tabla AS \"TABLA\" FROM ventascomisionestablas ORDER BY tabla"));
}

QString textoFecha(const QDate& fecha)
{
    return QLocale::c().toString(fecha, QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace reports::comisiones
