#pragma once
#include <QDate>
#include <QString>

// Month and weekday names for documents and the date forms statements expect.
namespace Funciones {

// Month 1..12; Spanish names padded to 10 characters ("Octubre  " keeps 9), English unpadded;
// "" for any other month.
QString NombreMes(int mes, bool espanol);
// Weekday 1..7, Sunday = 1; "" for any other day.
QString NombreDia(int dia, bool espanol);
// "Lunes, 4 de Marzo de 2024".
QString FechaLarga(const QDate& fecha);
// A date typed as dd?mm?yyyy (any separators) to "dd-MMM-yyyy" with an English month abbreviation
// ("05-MAR-2024"); "" when the text is not a real date.
QString FormatearFechaSQL(const QString& texto);

}  // namespace Funciones
