/*
 * Gives the reprint layouts their common texts, stamp and print right, so that they all word and
 * restrict a reprint alike. The functions keep no state; apart from the print right, which is set
 * on the report passed in, each result is returned for the layout to place.
 */
#include "reprint/reimpresion_comun.h"

#include "base/fechas.h"
#include "base/globales.h"
#include "print/format.h"
#include "shell/permisos.h"
#include "shell/zcommon.h"

namespace reprint {

QString TextoLeyenda(short leyenda)
{
    switch (leyenda) {
    case 2: return QStringLiteral("ORIGINAL");
    case 3: return QStringLiteral("COPIA #1");
    case 4: return QStringLiteral("COPIA #2");
    case 5: return QStringLiteral("COPIA #3");
    default: return QStringLiteral("RE IMPRESION");
    }
}

QImage MarcaAgua(const QString& estado)
{
    // The comparison is exact, so a lower-case "a" gets no stamp.
    return estado == QLatin1String("A") ? zCommon::SelloAnulado() : QImage();
}

void AplicarPermisoImpresion(print::report::Report& reporte)
{
    reporte.setPrintToolEnabled(Funciones::TienePermiso(QStringLiteral("AD05"), Sesion::gIdUsuario, true));
}

QString FechaEnLetras(const QDate& fecha)
{
    if (!fecha.isValid()) return {};
    // Sunday is day 1 in the names.
    const int dia = fecha.dayOfWeek() % 7 + 1;
    // 4 March 2024 is a Monday, Qt's day 1, so dia is 1 % 7 + 1 = 2; a Sunday, Qt's 7, gives 1.
    // Trimming keeps padding in a name from widening the single spaces.
    return Funciones::NombreDia(dia, true).trimmed() + QLatin1Char(' ') + QString::number(fecha.day()) + QStringLiteral(" de ")
           + Funciones::NombreMes(fecha.month(), true).trimmed() + QStringLiteral(" del ") + QString::number(fecha.year());
}

QString LineaUsuarioFecha(const QString& usuario, const QDateTime& fecha)
{
    return usuario + QStringLiteral("  ") + print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

}  // namespace reprint
