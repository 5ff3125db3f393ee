#pragma once
#include "print/report/report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace db {
class RecordSet;
}

// The other members of the multi-branch invoice family, letter paper, the issuer block from each
// document: the company's earlier-scheme (GFACE) invoice, its dollar and export invoice in both schemes,
// and the local and export invoices of the second client company in both schemes. The issue prints, the
// reprints and the re-invoicing fill them through LlenarMultiLocal.
namespace layouts {

// The earlier-scheme member of arNorvestaMultiLocalFEL: resolution line `eRes`, "CAE:" in the footer,
// logo `Image1`, legends `lblSAT1` / `lblSAT2`, the signature name fixed (`Label29`).
class arNorvestaMultiLocal : public print::report::Report {
public:
    arNorvestaMultiLocal();
};

// Dollar and export invoice: two text lines per invoice line (batch, presentation, origin, supplier).
// At each run it puts the issuer's legal name into `lblPieCorp`, hides web and e-mail outside
// installation 1 and shows the company logo in `LogCorp`.
class arNorvestaDolaresExportFEL : public print::report::Report {
public:
    arNorvestaDolaresExportFEL();
};

class arNorvestaDolaresExport : public print::report::Report {
public:
    arNorvestaDolaresExport();
};

// The second client company's local invoice; the FEL one prints the authorization and certification time.
class arVelcorinMultiLocalFEL : public print::report::Report {
public:
    arVelcorinMultiLocalFEL();
};

class arVelcorinMultiLocal : public print::report::Report {
public:
    arVelcorinMultiLocal();
};

// The second client company's export invoice, with the export lines and the order number.
class arVelcorinExportFEL : public print::report::Report {
public:
    arVelcorinExportFEL();
};

class arVelcorinExport : public print::report::Report {
public:
    arVelcorinExport();
};

// What the routines that fill a member of the family do differently. Controls a layout lacks are
// passed over, so one set of options serves every member.
struct OpcionesMultiLocal {
    // The earlier scheme: `txSerie` / `txNumero` from SerieFace / Dte and `eRes`; else the FEL authorization.
    bool gface = false;
    QString recargo;                     // the rejected-cheque surcharge legend, `txRecargo`
    QStringList ocultosFELFactura;       // hidden when Parametros FELFactura is "1"
    bool sat2SegunNoRetenedor = false;   // Parametros NoRetenedor "S" hides `lblSat2`
    QStringList ocultosFueraInstalacion1;
    // Installation 2's free-zone legends (`lblSat1`, and `lblSat2` from 2019 on); `mostrarSat2` shows
    // `lblSat2` again even when a rule above hid it.
    bool zonaFranca = false;
    bool mostrarSat2 = false;
    std::vector<std::pair<QString, QString>> textos;   // captions the routine sets (company names, CodigoSat, ...)
    QString beneficiario;                // the payee of the exchange-invoice clause
    bool ocultarClausula = false;
    bool usuarioSesion = false;          // "IMPRESION ACTUAL:" names the login, else the invoice's user
    QDateTime impresionActual;           // its time; the invoice's own when null
    bool sello = false;                  // the cancelled stamp on a cancelled invoice
};

// How the issue print of a FEL format fills its layout: 247, 249 and 302 on arNorvestaMultiLocalFEL, 248 on
// arNorvestaDolaresExportFEL, 255 and 256 (also 258 and 259) on arVelcorinMultiLocalFEL, 257 (also 260) on
// arVelcorinExportFEL. The current-print line is the invoice's user and date, but on 255 and 256 the login's
// and the server's time now. Empty options for any other code.
OpcionesMultiLocal OpcionesEmision(int formato);

// The layout filled from the invoice's electronic document (`documento`, xopGetEDocumento '01', at its
// first row), its captions, formats, legends, the stamp, and its lines (xopGetFacturas '33') as source.
void LlenarMultiLocal(print::report::Report& reporte, const db::RecordSet& documento, const QString& serie, int numero,
                      const OpcionesMultiLocal& opciones);

}  // namespace layouts
