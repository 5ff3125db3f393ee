#pragma once
#include <QDateTime>
#include <QImage>
#include <QString>

// The El Salvador electronic tax documents printed at issue on their report layouts: format 40 the
// tax-credit invoice, 41 the invoice, 42 the export invoice. Each prints every copy on the series'
// printer, opens a preview or writes one PDF, with the QR code of the tax authority's public query.
namespace FormatosFacturas {

// The public query address of a document: https://<host>/consultaPublica?ambiente=..&codGen=..&fechaEmi=yyyy-MM-dd.
QString TextoQRDTE(const QString& host, const QString& ambiente, const QString& idDocumento, const QDateTime& fecha);
// The code as the layouts print it, made in memory for each document: level L, a quiet zone of 3
// modules, 5 pixels a module. A null image when the text does not fit a QR code.
QImage ImagenQRDTE(const QString& texto);

// Cobrado 1: every copy on the printer named by PRNFACTURAS in the series' section of Vexa.ini;
// any other value: a preview with an empty copy legend. With a folder (the export and backup callers'
// PDF request, which this call answers alone) the document is written there as
// "<series>-<number>.pdf" instead, and nothing is printed.
void ImprimirFormato40(const QString& serie, int numero, double cobrado, const QString& carpetaPDF = QString());
void ImprimirFormato41(const QString& serie, int numero, double cobrado, const QString& carpetaPDF = QString());
void ImprimirFormato42(const QString& serie, int numero, double cobrado, const QString& carpetaPDF = QString());

// What the after-sale print does for the El Salvador documents (formats 40, 41 and 42 in the format
// table): the document is signed and sent first and printed only once the authority has accepted it;
// otherwise "No se logro firmar documento, no se puede imprimir" and nothing is printed. False for any
// other format.
bool FirmarEImprimirDTE(int formato, const QString& serie, int numero, double cobrado, const QString& carpetaPDF = QString());

}  // namespace FormatosFacturas
