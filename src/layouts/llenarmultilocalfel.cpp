/*
 * Produces the ready-to-run FEL print of one invoice, and holds the Spanish date and
 * payment-clause wording that LlenarMultiLocal also uses. LlenarMultiLocalFEL reads the header
 * row, adjusts the issue options to the caller's, then fills a new layout with the common controls
 * and the document's own. The result carries either an error text or a report, so the error has to
 * be checked before the report is used.
 */
#include "layouts/arnorvestamultilocalfel.h"

#include "base/fechas.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/armultilocal.h"
#include "layouts/comun.h"
#include "shell/conexion.h"
#include "shell/sesion.h"

using namespace print::report;

namespace layouts {

namespace {

// Weekday, day, month and year, as the date line and the due text write them.
QString fechaEnLetras(const QDate& d)
{
    // Qt counts Monday as 1 and Sunday as 7, while NombreDia is given Sunday as 1: Sunday 7 % 7 +
    // 1 = 1, Monday 1 % 7 + 1 = 2, Saturday 7.
    const int domingoPrimero = d.dayOfWeek() % 7 + 1;
    return Funciones::NombreDia(domingoPrimero, true).trimmed() + QLatin1Char(' ') + QString::number(d.day()) + QStringLiteral(" de ")
           + Funciones::NombreMes(d.month(), true).trimmed() + QStringLiteral(" del ") + QString::number(d.year());
}

db::Statement sentencia(const QString& procedimiento, const QString& opcion, const QString& serie, int numero)
{
    return db::Statement::opcion(procedimiento, opcion).text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero);
}

}  // namespace

// Needs a valid date, as do the two functions below; LlenarMultiLocal tests validity before it
// calls.
QString LineaFechaFEL(const QDate& fecha)
{
    return QStringLiteral("Guatemala, ") + fechaEnLetras(fecha);
}

QString TextoVencimientoFEL(const QDate& vence)
{
    return fechaEnLetras(vence).toUpper();
}

// Only the date is put in capitals; the company name is printed as given.
QString ClausulaCambiaria(const QDate& vence, const QString& empresa)
{
    return QStringLiteral("AL DIA ") + TextoVencimientoFEL(vence)
           + QStringLiteral(" SE SERVIRA(N) USTED(ES) PAGAR POR ESTA UNICA FACTURA CAMBIARIA ")
           + QStringLiteral("GIRADA LIBRE DE PROTESTO A LA ORDEN DE ") + empresa + QLatin1Char(' ')
           + QStringLiteral("EL VALOR TOTAL POR EL QUE ESTA EXTENDIDA O POR EL ULTIMO SALDO INSOLUTO QUE APAREZCA,")
           + QStringLiteral("VALOR RECIBIDO QUE ACEPTARA(N) USTED(ES) A CUENTA SEGUN NUESTRO AVISO.");
}

MultiLocalFEL LlenarMultiLocalFEL(const QString& serie, int numero, const OpcionesMultiLocalFEL& o)
{
    MultiLocalFEL m;
    db::RecordSet rs;
    if (!Funciones::Consultar(sentencia(QStringLiteral("xopGetEDocumento"), QStringLiteral("01"), serie, numero), rs)) {
        m.error = QStringLiteral("no se pudo leer la factura");
        return m;
    }
    // A query that succeeds with no row is told apart from a failed one, and the header is not
    // touched in either case.
    if (rs.eof()) {
        m.error = QStringLiteral("la factura no existe");
        return m;
    }

    // The issue print of 247 (or of 302 for the related company), with the caller's surcharge and time.
    OpcionesMultiLocal opciones = OpcionesEmision(o.empresaRelacionada ? 302 : 247);
    opciones.recargo = o.recargo;
    // The 302 options have nothing in this list, so clearing it matters only for 247.
    if (!o.segunFELFactura) opciones.ocultosFELFactura.clear();
    opciones.impresionActual = o.impresionActual;

    // A layout of its own for every call: nothing one format hides or fills reaches the next.
    auto r = std::make_shared<arNorvestaMultiLocalFEL>();
    LlenarComunes(*r);
    // Comes after the common controls so that the document's values win where both write the same
    // one. The header is copied into captions now, so the record set may end with this call.
    LlenarMultiLocal(*r, rs, serie, numero, opciones);
    m.reporte = std::move(r);
    return m;
}

}  // namespace layouts
