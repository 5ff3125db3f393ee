#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"

namespace frmCat_SeriesFacturasResolucionesLogica {

namespace {
qint64 numero(const QString& t)
{
    return t.trimmed().toLongLong();
}
}  // namespace

std::optional<Aviso> Revisar(const Valores& v)
{
    if (v.establecimiento.trimmed().isEmpty())
        return Aviso{QStringLiteral("El Establecimiento es obligatorio"), QStringLiteral("Establecimiento")};
    if (v.pEmision.trimmed().isEmpty()) return Aviso{QStringLiteral("El punto de emision es obligatorio"), QStringLiteral("PEmision")};
    if (v.codigoDoc.trimmed().isEmpty())
        return Aviso{QStringLiteral("El Codigo de Documento es obligatorio"), QStringLiteral("CodigoDoc")};
    const qint64 inicial = numero(v.inicial), final_ = numero(v.final_);
    if (inicial == 0) return Aviso{QStringLiteral("El correlativo inicial no puede ser cero"), QStringLiteral("Inicial")};
    if (final_ == 0 || final_ < inicial)
        return Aviso{QStringLiteral("El correlativo final debe ser mayor al inicial"), QStringLiteral("Final")};
    if (!v.fechaInicial) return Aviso{QStringLiteral("Ingrese una fecha inicial Válida"), QStringLiteral("fechaInicial")};
    if (!v.fechaFinal) return Aviso{QStringLiteral("Ingrese una fecha final Válida"), QStringLiteral("fechaFinal")};
    if (*v.fechaFinal <= *v.fechaInicial)
        return Aviso{QStringLiteral("La fecha final debe ser mayor a la inicial"), QStringLiteral("fechaFinal")};
    // An empty alarm is no number inside the range.
    const qint64 alarma = numero(v.alarma1);
    if (v.alarma1.trimmed().isEmpty() || alarma < inicial || alarma > final_)
        return Aviso{QStringLiteral("La Alarma debe estar entre el rango autorizado"), QStringLiteral("Alarma1")};
    if (v.cai.trimmed().size() <= 10) return Aviso{QStringLiteral("El CAI Es Obligatorio"), QStringLiteral("CAI")};
    return std::nullopt;
}

QString Confirmacion()
{
    return QStringLiteral("Tomar nota de la informacion ingresada, \n"
                          "Usted como usuario es el unico responsable \n"
                          "de los datos aqui consignados, un mal dato \n"
                          "puede generar multas ante el fisco, luego  \n"
                          "de emitida y firmada la primer factura no se \n"
                          "podran hacer modificaciones, solo puede haber \n"
                          "una resolucion activa, si usted activa esta \n"
                          "resolucion se desactivan las otras. \n");
}

db::Statement SentenciaGrabar(const Valores& v, std::optional<qint64> id, const QString& serie, const QString& tipo,
                              const QString& usuario)
{
    auto s = db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), id ? QStringLiteral("06") : QStringLiteral("03"));
    if (id) s.integer(QStringLiteral("IdResolucionHN"), *id);
    const QString fecha = QStringLiteral("yyyy-MM-dd");
    s.text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("Tipo"), tipo)
        .integer(QStringLiteral("Inicial"), numero(v.inicial))
        .integer(QStringLiteral("Final"), numero(v.final_))
        .text(QStringLiteral("FechaInicial"), v.fechaInicial ? v.fechaInicial->toString(fecha) : QString())
        .text(QStringLiteral("FechaFinal"), v.fechaFinal ? v.fechaFinal->toString(fecha) : QString())
        .integer(QStringLiteral("Alarma1"), numero(v.alarma1))
        .integer(QStringLiteral("Alarma2"), numero(v.alarma2))
        .text(QStringLiteral("hnEstablecimiento"), v.establecimiento.trimmed())
        .text(QStringLiteral("PEmision"), v.pEmision.trimmed())
        .text(QStringLiteral("CodigoDoc"), v.codigoDoc.trimmed())
        .text(QStringLiteral("CAI"), v.cai.trimmed())
        .text(QStringLiteral("Estado"), v.activa ? QStringLiteral("1") : QStringLiteral("0"))
        .text(QStringLiteral("IdUsuario"), usuario);
    return s;
}

db::Statement SentenciaEliminar(qint64 id, const QString& serie, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("07"))
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("Resolucion"), id)
        .text(QStringLiteral("Serie"), serie);
}

QString Titulo(const QString& serie)
{
    return QStringLiteral("Resolcuiones Serie: ") + serie;
}

}  // namespace frmCat_SeriesFacturasResolucionesLogica
