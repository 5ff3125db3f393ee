#include "printing/directas/comun.h"

#include "db/statement.h"
#include "print/fields.h"
#include "print/format.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"

namespace FormasDirectas {

d::Fetch factura(const QString& opcion, const QString& serie, int numero)
{
    return [=] {
        db::RecordSet rs;
        const auto st = db::Statement::opcion(QStringLiteral("xopGetFacturas"), opcion)
                            .text(QStringLiteral("SERIE"), serie)
                            .integer(QStringLiteral("NUMERO"), numero);
        if (!Funciones::Consultar(st, rs))
            throw ImpresionFacturas::FalloImpresion(QStringLiteral("no se pudo leer la factura"));
        return rs;
    };
}

d::Row lineasDelPedido(const d::Row& encabezado)
{
    return lineasDe(QStringLiteral("VexaLineasGZ"), encabezado);
}

d::Row lineasDe(const QString& procedimiento, const d::Row& encabezado)
{
    db::RecordSet rs;
    const auto st = db::Statement::opcion(procedimiento, QStringLiteral("02"))
                        .text(QStringLiteral("Serie"), encabezado.text(QStringLiteral("Serie_Ped")))
                        .integer(QStringLiteral("Numero"), encabezado.field(QStringLiteral("Numero_Ped")).toInt());
    if (!Funciones::Consultar(st, rs))
        throw ImpresionFacturas::FalloImpresion(QStringLiteral("no se pudieron leer las lineas del pedido"));
    return rs;
}

d::Value pedido()
{
    return [](const d::Row& r) {
        QString t = print::text(r.field(QStringLiteral("PED_ID")).toVariant());
        qsizetype i = 0;
        while (i < t.size() && t.at(i) == QLatin1Char(' '))
            ++i;
        return QVariant(t.mid(i));
    };
}

QString dias(const d::Row& row)
{
    return print::format(row.field(QStringLiteral("DIAS")).toDouble(), QStringLiteral("###")) + QStringLiteral(" DIAS");
}

d::Value condiciones()
{
    return [](const d::Row& r) {
        const QString pago = print::text(r.field(QStringLiteral("PAGO")).toVariant());
        if (r.field(QStringLiteral("DIAS")).toDouble() <= 0)
            return QVariant(pago);
        return QVariant(pago + QLatin1Char(' ') + dias(r));
    };
}

d::Value hora(const QString& prefijo, const QString& columna)
{
    return [=](const d::Row& r) {
        return QVariant(prefijo + print::format(r.field(columna).toVariant(), QStringLiteral("HH:MM:SS")));
    };
}

d::Value descripcion(const QString& separador)
{
    return [=](const d::Row& r) {
        return QVariant(print::text(r.field(QStringLiteral("Articulo")).toVariant()) + separador
                        + print::text(r.field(QStringLiteral("Presentacion")).toVariant()));
    };
}

d::Value cantidad()
{
    return d::formatted(QStringLiteral("Cantidad"), QStringLiteral("##,##0.00"));
}

d::Value producto(const QString& a, const QString& b, int ancho, const QString& prefijo)
{
    return [=](const d::Row& r) {
        return QVariant(prefijo + print::amountField(r.field(a).toDecimal() * r.field(b).toDecimal(), ancho));
    };
}

d::Value siContado(d::Value v)
{
    return [v](const d::Row& r) { return r.field(QStringLiteral("DIAS")).toDouble() <= 0 ? v(r) : QVariant(); };
}

d::Value siCredito(d::Value v)
{
    return [v](const d::Row& r) { return r.field(QStringLiteral("DIAS")).toDouble() > 0 ? v(r) : QVariant(); };
}

}  // namespace FormasDirectas
