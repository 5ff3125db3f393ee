#include "orders/frmmov_pedidoscon_logica.h"

#include "print/format.h"

namespace frmMov_PedidosConLogica {

db::Statement Listar(const QString& tag, const QString& usuario, const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), tag.isEmpty() ? QStringLiteral("B") : QStringLiteral("17"))
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("CONSULTA"), consulta);
}

std::vector<Pedido> Filas(db::RecordSet& rs)
{
    std::vector<Pedido> filas;
    const QString dia = QStringLiteral("dd-MMM-yyyy");
    for (; !rs.eof(); rs.next()) {
        Pedido p;
        p.serie = rs.text(QStringLiteral("SERIE"));
        p.numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
        p.fecha = print::format(rs.field(QStringLiteral("FECHA")).toDate(), dia);
        p.cliente = rs.text(QStringLiteral("CLIENTE"));
        p.vendedor = rs.text(QStringLiteral("VENDEDOR"));
        p.estado = rs.text(QStringLiteral("ESTADO"));
        const db::Field vence = rs.field(QStringLiteral("Vence_Fecha"));
        p.reserva = vence.isNull() ? QStringLiteral("N/A") : print::format(vence.toDate(), dia);
        p.iva = rs.field(QStringLiteral("IVA")).toDecimal().conMiles(2);
        filas.push_back(std::move(p));
    }
    return filas;
}

db::Statement Modificable(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("11"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Eliminar(const QString& serie, int numero, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("O"))
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("SERIE"), serie)
        .text(QStringLiteral("USUARIO"), usuario);
}

bool PideConfirmacion(const QString& estado) { return estado != QLatin1String("P"); }

bool CheckListPermitido(const QString& estado) { return estado == QLatin1String("A"); }

bool MuestraCargaMasiva(const QString& tag, bool existeParametro) { return tag.isEmpty() && existeParametro; }

bool PreFacturable(const QString& estado) { return estado == QLatin1String("P"); }

bool ValidaNit(const QString& agencia, int instalacion)
{
    return agencia == QLatin1String("gt") && (instalacion == 1 || instalacion == 2 || instalacion == 3 || instalacion == 5);
}

db::Statement LeerNit(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("03"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement PreFacturar(const QString& serie, int numero, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("E"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("USUARIO"), usuario);
}

db::Statement Series(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("P")).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement TomarNumero(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A")).text(QStringLiteral("SERIE"), serie);
}

}  // namespace frmMov_PedidosConLogica
