#pragma once
#include <QString>
#include <functional>

class QWidget;

// What the invoicing windows print through: the print dispatch by format code and the documents printed
// beside an invoice. The printing subsystem plugs its routines in at start-up (invoicing::Registrar);
// tests plug recorders in. An empty member prints nothing.
namespace ImpresionFacturacion {

struct Servicios {
    // frmMov_Facturacion.ImprimirFactura: prints one invoice by its series' format (certifying an
    // electronic one first) and answers the notice line when it printed more lines than its form holds.
    // `enEmision` is false for a reprint.
    std::function<QString(const QString& serie, int numero, bool enEmision)> imprimirFactura;
    // The line notice of an invoice printed on its own, after its print.
    std::function<void(const QString& aviso)> avisarLineas;
    // The order's batch certificates and purchase orders, and its check list.
    std::function<void(const QString& serie, int numero)> imprimirCertificados;
    std::function<void(const QString& serie, int numero)> imprimirOrdenCompra;
    std::function<void(const QString& serie, int numero)> imprimirCheckList;
    // The developers' range certification behind "Command1", opened over the invoicing window.
    std::function<void(QWidget* origen)> certificarRango;
};

Servicios& servicios();

}  // namespace ImpresionFacturacion
