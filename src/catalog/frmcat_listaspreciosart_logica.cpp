#include "catalog/frmcat_listaspreciosart_logica.h"

#include "platform/xlsx.h"

namespace frmCat_ListasPreciosArtLogica {

namespace {

std::optional<base::Decimal> numero(const db::RecordSet& rs, const char* columna)
{
    const db::Field f = rs.field(QLatin1String(columna));
    if (f.isNull()) return std::nullopt;
    return f.toDecimal();
}

}  // namespace

QStringList Encabezados()
{
    return {QStringLiteral("IdTabla"),      QStringLiteral("IdListaPrecios"), QStringLiteral("SKU"),    QStringLiteral("Codigo"),
            QStringLiteral("Descripcion"),  QStringLiteral("Presentacion"),   QStringLiteral("Proveedor"), QStringLiteral("Costo (Sin IVA)"),
            QStringLiteral("Precio"),       QStringLiteral("Minimo"),         QStringLiteral("PrecioMM"), QStringLiteral("CostoConIVA"),
            QString::fromUtf8("Liquidación")};
}

db::Statement Consulta(const QString& texto, const QString& idListaPrecios)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("05"))
        .text(QStringLiteral("CONSULTA"), texto)
        .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong());
}

std::vector<Linea> Filas(db::RecordSet& rs, int instalacion)
{
    std::vector<Linea> out;
    for (; !rs.eof(); rs.next()) {
        Linea l;
        l.idTabla = rs.field(QStringLiteral("IdTabla")).toInt();
        l.idListaPrecios = rs.field(QStringLiteral("IdListaPrecios")).toInt();
        l.idPresentacion = rs.field(QStringLiteral("IdPresentacion")).toInt();
        l.codigo = rs.text(instalacion == 23 ? QStringLiteral("EAN") : QStringLiteral("IdArticulo"));
        l.descripcion = rs.text(QStringLiteral("Descripcion"));
        l.presentacion = rs.text(QStringLiteral("Presentacion"));
        l.proveedor = rs.text(QStringLiteral("Proveedor"));
        l.costo = numero(rs, "Costo");
        l.precio = numero(rs, "Precio");
        l.minimo = numero(rs, "Minimo");
        l.precioMM = numero(rs, "PrecioMM");
        l.costoConIva = numero(rs, "CostoConIva");
        l.liquidacion = rs.text(QStringLiteral("Liquidacion"));
        out.push_back(std::move(l));
    }
    return out;
}

QColor ColorPrecio(const std::optional<base::Decimal>& valor, const Linea& l)
{
    if (!valor) return {};
    if (l.costoConIva && *valor <= *l.costoConIva) return QColor(255, 0, 0);
    if (l.precioMM && *valor <= *l.precioMM) return QColor(0, 0, 255);
    return {};
}

QString PreguntaEliminar(const QString& codigo, const QString& descripcion, const QString& presentacion)
{
    return QStringLiteral("DESEA ELIMINAR LA PRESENTACION >>") + codigo + u' ' + descripcion + u' ' + presentacion + u' '
           + QStringLiteral("<< DE ESTA LISTA DE PRECIOS?");
}

std::optional<QString> RevisarMotivo(const std::optional<QString>& motivo)
{
    if (!motivo || motivo->trimmed().size() <= 5) return QStringLiteral("Debe ingresar un motivo de cambio");
    return std::nullopt;
}

FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaPlantilla f;
    // A cell's number; an empty cell is 0, anything else that does not read as a number stops the import.
    auto leer = [&](int columna, base::Decimal& valor) {
        const platform::XlsxCell& c = hoja.cell(fila, columna);
        if (c.isEmpty() || (c.kind == platform::XlsxCell::Kind::Text && c.text.trimmed().isEmpty())) {
            valor = {};
            return true;
        }
        const auto n = c.number();
        if (n) {
            valor = *n;
            return true;
        }
        f.tipo = FilaPlantilla::Tipo::Error;
        f.error = QStringLiteral("La celda %1%2 no contiene un numero: %3").arg(platform::Xlsx::columnName(columna)).arg(fila + 1).arg(c.text);
        return false;
    };
    base::Decimal lista, presentacion;
    if (!leer(1, lista) || !leer(2, presentacion) || !leer(8, f.precio) || !leer(9, f.minimo)) return f;
    // Whole numbers as the spreadsheet rounds them: a half to the even number.
    f.lista = lista.redondeado(0, base::Redondeo::MitadPar).entero();
    f.presentacion = presentacion.redondeado(0, base::Redondeo::MitadPar).entero();
    f.tipo = f.presentacion == 0 ? FilaPlantilla::Tipo::Fin : FilaPlantilla::Tipo::Precio;
    return f;
}

}  // namespace frmCat_ListasPreciosArtLogica
