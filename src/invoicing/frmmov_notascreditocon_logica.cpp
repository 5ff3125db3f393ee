#include "invoicing/frmmov_notascreditocon_logica.h"

#include "base/texto.h"
#include "print/format.h"

namespace frmMov_NotasCreditoConLogica {

namespace {

db::Statement facturas(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QLatin1String(selector));
}

db::Statement setFacturas(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetFacturas"), QLatin1String(selector));
}

}  // namespace

int IdNota(const QString& caption)
{
    bool ok = false;
    const int id = caption.trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

QString Monto(const base::Decimal& valor)
{
    return print::format(valor, QStringLiteral("##,##0.00"));
}

int NumeroFactura(const QString& numero)
{
    const base::Decimal n = Funciones::ADecimal(numero);
    if (n.signo() <= 0 || n > base::Decimal(2147483647)) return 0;
    return int(n.entero());
}

std::optional<QString> RevisarFactura(const QString& serie, const QString& numero)
{
    if (serie.isEmpty()) return QStringLiteral("Debe Seleccionar una Serie");
    if (NumeroFactura(numero) == 0) return QStringLiteral("Ingrese un numero valido");
    return std::nullopt;
}

db::Statement SentenciaSeries()
{
    return facturas("18");
}

db::Statement SentenciaFactura(const QString& serie, int numero)
{
    return facturas("19").text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero);
}

db::Statement SentenciaTransacciones(const QString& moneda)
{
    return facturas("20").text(QStringLiteral("IdMoneda"), moneda);
}

db::Statement SentenciaLineas(int idNota)
{
    return facturas("21").integer(QStringLiteral("Numero"), idNota);
}

db::Statement SentenciaNumeroNota(bool sap, const QString& usuario)
{
    return setFacturas(sap ? "15" : "04").text(QStringLiteral("Usuario"), usuario);
}

db::Statement SentenciaBorrarLinea(qint64 idTabla)
{
    return db::Statement::procedure(QStringLiteral("xopDelNotaCreditoDet1")).integer(QStringLiteral("IdTabla"), idTabla);
}

std::optional<QString> RevisarEmision(const QString& transaccion, const QString& totalNota)
{
    if (transaccion.trimmed().isEmpty()) return QStringLiteral("Seleccione una serie para nota de credito/debito");
    if (Funciones::ADecimal(totalNota).esCero()) return QStringLiteral("El Valor de la nota de credito/debito no puede ser cero.");
    return std::nullopt;
}

db::Statement SentenciaEmision(const QString& serie, const QString& numero, const QString& transaccion, int idNota, const QString& usuario)
{
    return setFacturas("07")
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), NumeroFactura(numero))
        .text(QStringLiteral("CxC_Transaccion"), transaccion)
        .integer(QStringLiteral("IdNCR"), idNota)
        .text(QStringLiteral("Usuario"), usuario);
}

base::Decimal Total(const std::vector<Linea>& lineas)
{
    base::Decimal t;
    for (const Linea& l : lineas) t += l.valor;
    return t;
}

std::optional<QString> RevisarLinea(const QString& descripcion)
{
    if (descripcion.trimmed().isEmpty()) return QStringLiteral("La descripcion es Obligatoria");
    return std::nullopt;
}

db::Statement SentenciaLinea(bool nueva, int idNota, qint64 idTabla, const QString& cantidad, const QString& descripcion,
                             const QString& valor)
{
    db::Statement s = nueva ? setFacturas("05").integer(QStringLiteral("IdNCR"), idNota)
                            : setFacturas("06").integer(QStringLiteral("IdTabla"), idTabla);
    return s.decimal(QStringLiteral("Cantidad"), Funciones::ADecimal(cantidad))
        .text(QStringLiteral("Descripcion"), descripcion)
        .decimal(QStringLiteral("Valor"), Funciones::ADecimal(valor));
}

db::Statement SentenciaTransaccionesReimpresion()
{
    return db::Statement::procedure(QStringLiteral("xopGetNotasTransacciones"));
}

db::Statement SentenciaNotaEmitida(const QString& transaccion, const QString& numero)
{
    return facturas("46").text(QStringLiteral("Cxc_Transaccion"), transaccion).integer(QStringLiteral("Numero"), NumeroFactura(numero));
}

}  // namespace frmMov_NotasCreditoConLogica
