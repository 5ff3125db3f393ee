#pragma once
#include <QString>

namespace print::report {
class PreviewWindow;
}

// The documents the invoicing window prints besides the invoice: the certificates of the batches an
// order delivers and the customer's purchase orders (PDF files on the document store), the pick list
// of an invoice and the check list of an order.
namespace DocumentosFactura {

// "PrePrints" in the program folder, where the documents are downloaded before they print.
QString CarpetaDescargas();

// The document store's address of a batch certificate and of an order's purchase order, built on
// SYSDATA.XHTTP as stored (its scheme included; "http://" when it has none), every path part encoded.
QString DireccionCertificado(const QString& xhttp, const QString& idLote, const QString& archivo);
QString DireccionOrdenCompra(const QString& xhttp, const QString& idAgencia, const QString& serie, int numero,
                             const QString& idTabla);
// The file a download is written to: the base name of `archivo` inside the download folder; empty when
// it has none.
QString ArchivoLocal(const QString& carpeta, const QString& archivo);

// An order's batch certificates (xopGetPedidos '05') and purchase orders ('06'): each file downloaded,
// printed whole on the default printer and deleted once printed. A file that does not arrive, or is not
// a PDF, is reported ("No se pudo descargar " + file) and the next one goes on.
void ImprimirCertificados(const QString& serie, int numero);
void ImprimirOrdenCompra(const QString& serie, int numero);

// The pick list of an invoice (arMov_PickList), printed on the default printer without a dialog.
void ImprimirPickList(const QString& serie, int numero);
// The same, previewed (the menu's developer aid, the reprint chooser).
print::report::PreviewWindow* VerPickList(const QString& serie, int numero);

// "C. List" of the invoicing window for an order: records it (xopSetPedidos '03'), then previews
// arMov_CheckList for installation 23 and arMov_CheckList23 for every other one.
print::report::PreviewWindow* ImprimirCheckList(const QString& serie, int numero);

}  // namespace DocumentosFactura
