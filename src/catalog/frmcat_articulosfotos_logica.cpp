#include "catalog/frmcat_articulosfotos_logica.h"

#include <QFile>
#include <algorithm>

namespace frmCat_ArticulosFotosLogica {

db::Statement Leer(qint64 idPresentacion)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulosImagenes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

db::Statement Agregar(qint64 idPresentacion, const QByteArray& imagen)
{
    return db::Statement::opcion(QStringLiteral("xopSetArticulosImagenes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .param(QStringLiteral("Picture"), db::Value::bytes(imagen));
}

db::Statement Retirar(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetArticulosImagenes"), QStringLiteral("02")).integer(QStringLiteral("IdTabla"), idTabla);
}

Guardado GuardarEnPiezas(const QByteArray& datos, const QString& archivo)
{
    Guardado g;
    QFile f(archivo);
    // Truncate: a larger file saved over keeps none of its old bytes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        g.error = f.errorString();
        return g;
    }
    for (qint64 desde = 0; desde < datos.size(); desde += kPieza) {
        const qint64 largo = std::min<qint64>(kPieza, datos.size() - desde);
        if (f.write(datos.constData() + desde, largo) != largo) {
            g.error = f.errorString();
            return g;
        }
        ++g.piezas;
    }
    if (!f.flush()) g.error = f.errorString();
    return g;
}

int Mover(int actual, int paso, int cuantas)
{
    if (cuantas <= 0) return -1;
    return std::clamp(actual + paso, 0, cuantas - 1);
}

}  // namespace frmCat_ArticulosFotosLogica
