#include "customers/frmcat_clienteinterno_logica.h"

namespace clienteinterno {

QString SiNo(int soloLista)
{
    return soloLista ? QStringLiteral("SI") : QStringLiteral("NO");
}

base::Decimal Margen(const QString& texto)
{
    return base::Decimal::leer(texto).value_or(base::Decimal());
}

QString TextoLog(const Guardado& antes, const QString& margenTecleado, const QString& estado, int soloLista)
{
    QString log;
    auto unir = [&log](const QString& frase) { log += (log.isEmpty() ? QString() : QStringLiteral(", ")) + frase; };
    if (Margen(margenTecleado) != antes.margen)
        unir(QStringLiteral("El usuario modifico el margen de [") + antes.margen.conMiles(2) + QStringLiteral("] a [") + margenTecleado
             + QStringLiteral("]"));
    if (estado != antes.estado)
        unir(QStringLiteral("El usuario modifico el estado de [") + antes.estado + QStringLiteral("] a [") + estado + QStringLiteral("]."));
    if ((soloLista != 0) != (antes.soloLista != 0))
        unir(QStringLiteral("El usuario modifico la seleccion de productos de solo los de lista de detalle de [") + SiNo(antes.soloLista)
             + QStringLiteral("] a [") + SiNo(soloLista) + QStringLiteral("]."));
    return log;
}

FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaPlantilla f;
    const platform::XlsxCell& sku = hoja.cell(fila, 0);
    std::optional<base::Decimal> n = sku.number();
    if (!n && sku.kind == platform::XlsxCell::Kind::Text) n = base::Decimal::leer(sku.text);
    f.presentacion = n ? n->entero() : 0;
    if (f.presentacion == 0) {
        f.fin = true;
        return f;
    }
    const platform::XlsxCell& m = hoja.cell(fila, 5);
    f.margen = m.number();
    if (!f.margen && m.kind == platform::XlsxCell::Kind::Text) f.margen = base::Decimal::leer(m.text);
    if (!f.margen && m.isEmpty()) f.margen = base::Decimal();
    return f;
}

}  // namespace clienteinterno
