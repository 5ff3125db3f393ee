#include "catalog/frmcon_articulospreciosexistencias_logica.h"

#include "print/format.h"

namespace frmCon_ArticulosPreciosExistenciasLogica {

namespace {
const QString kProcedimiento = QStringLiteral("xopGetArticulosPrecios");
}

db::Statement Buscar(Busqueda tecla, const QString& texto)
{
    const QString selector = tecla == Busqueda::F2 ? QStringLiteral("05") : tecla == Busqueda::F5 ? QStringLiteral("14") : QStringLiteral("01");
    return db::Statement::opcion(kProcedimiento, selector).text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
}

bool MuestraDescripcionProveedor(Busqueda tecla) { return tecla != Busqueda::Enter; }

qint64 IdPresentacion(const QString& columna1)
{
    QString t = columna1;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : 0;
}

db::Statement Precios(qint64 idPresentacion)
{
    return db::Statement::opcion(kProcedimiento, QStringLiteral("02")).integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

db::Statement Existencias(const QString& idPresentacion)
{
    // The key as the grid shows it; the server reads it as its number.
    return db::Statement::opcion(kProcedimiento, QStringLiteral("06")).integer(QStringLiteral("IdPresentacion"), IdPresentacion(idPresentacion));
}

db::Statement Transito(qint64 idPresentacion)
{
    return db::Statement::opcion(kProcedimiento, QStringLiteral("04")).integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

QString Fecha(const std::optional<QDate>& fecha)
{
    if (!fecha || !fecha->isValid()) return QStringLiteral("N/A");
    return print::format(*fecha, QStringLiteral("dd-MMM-yyyy"));
}

QString Cantidad(const base::Decimal& valor) { return print::format(valor, QStringLiteral("#,###.##")); }

std::vector<FilaExistencia> ConTotales(const std::vector<FilaExistencia>& lotes)
{
    std::vector<FilaExistencia> filas;
    if (lotes.empty()) return filas;
    FilaExistencia total;
    total.tipo = FilaExistencia::Tipo::Total;
    total.bodega = QStringLiteral("Total General");
    for (size_t i = 0; i < lotes.size();) {
        FilaExistencia sub;
        sub.tipo = FilaExistencia::Tipo::Subtotal;
        sub.idBodega = lotes[i].idBodega;
        sub.bodega = QStringLiteral("Total ") + lotes[i].bodega;
        const QString grupo = lotes[i].bodega;
        for (; i < lotes.size() && lotes[i].bodega == grupo; ++i) {
            filas.push_back(lotes[i]);
            sub.reservado += lotes[i].reservado;
            sub.disponible += lotes[i].disponible;
        }
        total.reservado += sub.reservado;
        total.disponible += sub.disponible;
        filas.push_back(sub);
    }
    filas.push_back(total);
    return filas;
}

QStringList Textos(const FilaExistencia& f, bool modoAduana)
{
    if (f.tipo != FilaExistencia::Tipo::Lote)
        return {f.tipo == FilaExistencia::Tipo::Subtotal ? f.idBodega : QString(), f.bodega, QString(), QString(), QString(), QString(),
                Cantidad(f.reservado), Cantidad(f.disponible), QString(), QString(), QString()};
    const QString produccion = Fecha(f.produccion);
    const QString vencimiento = Fecha(f.vencimiento);
    return {f.idBodega, f.bodega, f.idLote, f.lote, produccion, vencimiento, Cantidad(f.reservado), Cantidad(f.disponible),
            modoAduana ? f.dua : QString(), modoAduana ? produccion : QString(), modoAduana ? vencimiento : QString()};
}

QStringList LineasAyuda(int instalacion)
{
    QStringList l;
    if (instalacion == 35) l << QStringLiteral("[F5] Historial de Costo y Precio de Venta (Permiso Especial)");
    l << QStringLiteral("[F2] Registrar Venta Perdida  * Debe Seleccionar Presentación")
      << QStringLiteral("Doble Click en Lotes-> Ver Certificados")
      << QStringLiteral("[F3] Imagenes/Fotos  * Debe Seleccionar Presentación")
      << QStringLiteral("[F-10] Integracion de las Reservas")
      << QStringLiteral("Doble Click en Articulos-> Ver Documentos del Articulo")
      << QStringLiteral("[F-8] Usos de Productos * Debe Seleccionar Presentación")
      << QStringLiteral("Doble Click en transito para ver Ordenes");
    return l;
}

}  // namespace frmCon_ArticulosPreciosExistenciasLogica
