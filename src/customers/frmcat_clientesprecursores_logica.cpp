#include "customers/frmcat_clientesprecursores_logica.h"

namespace Precursores {

QString Carpeta(const QString& agencia, const QString& cliente)
{
    return agencia + QLatin1Char('.') + cliente;
}

QString Direccion(const QString& xhttp, const QString& carpeta, qint64 id)
{
    QString base = xhttp.trimmed();
    if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("https://"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/ftpPrecursores/") + carpeta + QLatin1Char('/') + NombreRemoto(id);
}

QString NombreRemoto(qint64 id)
{
    return QString::number(id) + QStringLiteral(".pdf");
}

QString RevisarAutorizacion(const QString& representante, bool venceValida)
{
    if (representante.trimmed().size() <= 5) return QStringLiteral("El nombre del Representante / Propietario es Obligatorio");
    if (!venceValida) return QStringLiteral("La fecha de Vencimiento es Obligatoria");
    return QString();
}

QString RevisarDocumento(const Documento& d)
{
    if (d.descripcion.trimmed().size() <= 2) return QStringLiteral("La descripcion es obligatoria");
    if (d.ruta.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar un documento a cargar");
    if (!d.venceVacia && !d.venceValida) return QStringLiteral("Ingrese una fecha Válida");
    // The store serves these documents as PDF files; any other file could not be viewed.
    if (!d.ruta.trimmed().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QStringLiteral("Solo se pueden cargar documentos PDF");
    return QString();
}

}  // namespace Precursores
