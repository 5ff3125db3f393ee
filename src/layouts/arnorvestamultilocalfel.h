#pragma once
#include "print/report/report.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

// The company's Guatemalan FEL exchange invoice on plain letter paper, one layout for every branch and
// company of the installation: the issuer block comes from each document. Page header 5055 twips, one
// 195-twip line per invoice line, page footer 5535 twips with "PAGINA:" n "DE:" m; the cancelled stamp
// under every page of a cancelled invoice. The issue prints (formats 247, 249, 302, 10000), the preview
// after sale and the reprints fill it through LlenarMultiLocalFEL.
namespace layouts {

class arNorvestaMultiLocalFEL : public print::report::Report {
public:
    arNorvestaMultiLocalFEL();
};

// What the routines that fill the layout do differently.
struct OpcionesMultiLocalFEL {
    QString recargo;                 // the rejected-cheque surcharge legend, `txRecargo`
    // Parametros FELFactura "1" hides the telephone, web, e-mail and withholding-agent lines.
    bool segunFELFactura = true;
    // Web, e-mail and signature name of the related company (settings EmpresaRelacionadaWeb,
    // EmpresaRelacionadaMail, EmpresaRelacionadaNombre) in place of the company's own.
    bool empresaRelacionada = false;
    // The time of "IMPRESION ACTUAL:"; the invoice's own when null.
    QDateTime impresionActual;
};

// The filled layout, or why there is none (the reader has shown a failed statement already).
struct MultiLocalFEL {
    std::shared_ptr<arNorvestaMultiLocalFEL> reporte;
    QString error;
};

// A fresh layout filled for the invoice: the header record (xopGetEDocumento '01'), every caption,
// format and the stamp, and the invoice's lines (xopGetFacturas '33') as its source, read at each run.
MultiLocalFEL LlenarMultiLocalFEL(const QString& serie, int numero, const OpcionesMultiLocalFEL& opciones);

// "Guatemala, Lunes 4 de Marzo del 2024".
QString LineaFechaFEL(const QDate& fecha);
// "LUNES 4 DE MARZO DEL 2024".
QString TextoVencimientoFEL(const QDate& vence);
// The exchange-invoice clause, due on `vence`, payable to `empresa`.
QString ClausulaCambiaria(const QDate& vence, const QString& empresa);

}  // namespace layouts
