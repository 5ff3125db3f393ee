/*
 * Builds month and weekday names and two date texts from fixed tables, whatever the system's
 * locale. Unusable input gives an empty string rather than an error. FechaLarga composes its text
 * from NombreDia and NombreMes and trims the month's padding; FormatearFechaSQL cuts the typed
 * text by position, checks the pieces with soloDigitos and lets QDate decide whether the day
 * exists.
 */
#include "base/fechas.h"

namespace Funciones {

namespace {

bool soloDigitos(const QString& s)
{
    // An empty text has to be refused here, since the loop below would let it pass.
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

QString NombreMes(int mes, bool espanol)
{
    static const char* const es[] = {"Enero     ", "Febrero   ", "Marzo     ", "Abril     ", "Mayo      ", "Junio     ",
                                     "Julio     ", "Agosto    ", "Septiembre", "Octubre  ",  "Noviembre ", "Diciembre "};
    static const char* const en[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    if (mes < 1 || mes > 12)
        return QString();
    return QString::fromLatin1(espanol ? es[mes - 1] : en[mes - 1]);
}

QString NombreDia(int dia, bool espanol)
{
    static const char* const es[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
    static const char* const en[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (dia < 1 || dia > 7)
        return QString();
    return QString::fromLatin1(espanol ? es[dia - 1] : en[dia - 1]);
}

QString FechaLarga(const QDate& fecha)
{
    if (!fecha.isValid())
        return QString();
    // Qt counts Monday = 1 .. Sunday = 7; the names count Sunday = 1.
    const int dia = fecha.dayOfWeek() % 7 + 1;
    return NombreDia(dia, true).trimmed() + QStringLiteral(", ") + QString::number(fecha.day()) + QStringLiteral(" de ")
           + NombreMes(fecha.month(), true).trimmed() + QStringLiteral(" de ")
           + QStringLiteral("%1").arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString FormatearFechaSQL(const QString& texto)
{
    static const char* const abreviaturas[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The fields sit at fixed positions, so a one-digit day needs a filler: "5 /03/2024" is
    // accepted, "5/03/2024" is not, because its first two characters are "5/".
    const QString dia = texto.mid(0, 2).trimmed();
    const QString mes = texto.mid(3, 2).trimmed();
    const QString anio = texto.mid(6, 4);
    if (!soloDigitos(dia) || !soloDigitos(mes) || anio.size() != 4 || !soloDigitos(anio))
        return QString();
    // QDate rejects days such as 31/02; years below 100, like 0024, are refused as well.
    const QDate fecha(anio.toInt(), mes.toInt(), dia.toInt());
    if (!fecha.isValid() || fecha.year() < 100)
        return QString();
    return QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0')) + QLatin1Char('-') + QString::fromLatin1(abreviaturas[fecha.month() - 1]) + QLatin1Char('-') + anio;
}

}  // namespace Funciones
