#pragma once
#include "print/report/report.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <memory>

// What the invoice reprint layouts share: the copy legend's caption, the cancelled stamp, the print
// right of the preview, the written-out date and the issued-by / printed-by lines.
namespace reprint {

// 2 "ORIGINAL", 3 "COPIA #1", 4 "COPIA #2", 5 "COPIA #3"; any other code "RE IMPRESION".
QString TextoLeyenda(short leyenda);

// The cancelled stamp for an invoice in state "A"; no watermark otherwise.
QImage MarcaAgua(const QString& estado);

// The preview's print tool only for holders of AD05, asked silently.
void AplicarPermisoImpresion(print::report::Report& reporte);

// "Lunes 4 de Marzo del 2024"; "" for an invalid date.
QString FechaEnLetras(const QDate& fecha);

// The user, two spaces and the date "dd-MMM-yyyy HH:MM:SS AMPM".
QString LineaUsuarioFecha(const QString& usuario, const QDateTime& fecha);

// The layout's single instance started afresh: a preview still open from the last reprint is closed,
// so nothing one invoice set (a branch header, a stamp) shows on the next.
template <class T>
std::shared_ptr<T> InstanciaNueva()
{
    std::shared_ptr<T> anterior = print::report::Instance<T>();
    if (anterior->preview() || anterior->pageCount() > 0) anterior->close();
    return print::report::Instance<T>();
}

}  // namespace reprint
