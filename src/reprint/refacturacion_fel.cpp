/*
 * Prints the FEL letter invoice of a re-invoicing in four sets. The shared multi-branch filler
 * builds the report, then some of its contents are put back to the design's own and the exchange
 * clause is rewritten with the payee from `Beneficiario`. The same report object is run and
 * printed once per legend in `Copias`. Failures leave as FalloImpresion.
 */
#include "reprint/refacturacion_fel.h"

#include "base/globales.h"
#include "base/ini.h"
#include "db/statement.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "print/report/output.h"
#include "printing/impresion.h"
#include "shell/conexion.h"
#include "shell/sesion.h"

#include <QImage>

namespace RefacturacionFel {

namespace {

using Impresion::FalloImpresion;

const QString kRecargo = QStringLiteral("** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **");

}  // namespace

// The order of the list is the order of printing, and the GFACE prints loop over it too, so a
// change here alters their sets as well.
const QStringList& Copias()
{
    static const QStringList copias{QStringLiteral("ORIGINAL"), QStringLiteral("COPIA #1"), QStringLiteral("COPIA #2"),
                                    QStringLiteral("COPIA #3")};
    return copias;
}

// A parameter that is missing or only blanks falls back to `Sesion::gNomCorp`.
QString Beneficiario()
{
    const QString nombre = Funciones::LeerParametro(QStringLiteral("PagareBeneficiario")).trimmed();
    return nombre.isEmpty() ? Sesion::gNomCorp : nombre;
}

void ImprimirFormato249FEL(const QString& serie, int numero)
{
    layouts::OpcionesMultiLocalFEL o;
    o.recargo = kRecargo;
    // The four header lines the issue layout may hide always print here.
    o.segunFELFactura = false;
    layouts::MultiLocalFEL m = layouts::LlenarMultiLocalFEL(serie, numero, o);
    // A missing report is the filler's sign of failure, and its own error text is passed on.
    if (!m.reporte) throw FalloImpresion(m.error);
    auto& r = *m.reporte;

    // The signature, conditions and logo keep the design's own contents, and no stamp is laid under.
    layouts::arNorvestaMultiLocalFEL diseno;
    for (const char* c : {"lCondiciones", "lPieFirma"})
        r.control(QLatin1String(c)).caption = diseno.control(QLatin1String(c)).caption;
    r.control(QStringLiteral("LogCorp")).picture = diseno.control(QStringLiteral("LogCorp")).picture;
    r.watermark = QImage();

    // The invoice is read again here for its due date, Vence, which the clause needs.
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetEDocumento"), QStringLiteral("01"))
                                  .text(QStringLiteral("Serie"), serie)
                                  .integer(QStringLiteral("Numero"), numero),
                              rs)
        || rs.eof())
        throw FalloImpresion(QStringLiteral("la factura no existe"));
    r.control(QStringLiteral("lblProtesto")).caption =
        layouts::ClausulaCambiaria(rs.field(QStringLiteral("Vence")).toDate(), Beneficiario() + QLatin1Char(' '));

    const QString impresora = Funciones::LeerIni(Sesion::gRutaIni, serie, QStringLiteral("PRNFACTURAS"), QString());
    // The legend must be set before `run`, as the pages are built there; each set therefore needs
    // a run of its own.
    for (const QString& leyenda : Copias()) {
        r.control(QStringLiteral("lblOriginal")).caption = leyenda;
        if (!r.run()) throw FalloImpresion(QStringLiteral("no se pudieron leer las lineas de la factura (%1)").arg(leyenda));
        if (!print::report::printPages(r, impresora))
            throw FalloImpresion(QStringLiteral("la impresora no acepto el documento (%1)").arg(leyenda));
    }
}

void Registrar()
{
    // This key leaves out the third member, which the GFACE layout of the same format sets to
    // true.
    Impresion::RegistrarFormato({Impresion::Familia::Refacturacion, 249},
                                [](const Impresion::Llamada& l) { ImprimirFormato249FEL(l.serie, l.numero); });
}

}  // namespace RefacturacionFel
