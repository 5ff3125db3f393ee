#pragma once
#include "base/decimal.h"

#include <QString>
#include <functional>
#include <stdexcept>

// The invoicing window's print dispatch, apart from the window: an invoice is printed in the layout its
// series' print format code asks for (`frmMov_Facturacion.ImprimirFactura`), after the certification an
// electronic format needs, and the pick list follows when the series asks for it. The invoicing run,
// the reprint button, the unsigned-invoice list and re-invoicing call it; layouts built elsewhere
// register into its map by format code.
namespace ImpresionFacturas {

// A layout that fails half way throws this (or any std::exception); its page has been dropped.
class FalloImpresion : public std::runtime_error {
public:
    explicit FalloImpresion(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
};

// What a layout is called with.
struct Llamada {
    QString serie;
    int numero = 0;
    // The direct layouts' paper length in inches (0: the printer's own paper); the GFACE layouts 53 and
    // 54 get the series' format code here, 70 and 90 get 0.
    double argumento = 0;
    int formato = 0;          // the series' format code as read
    bool enEmision = false;   // GFACE layouts register the document only while issuing
};

// What a layout printed: its line count and how many lines its form holds (0 = no limit).
struct Impresion {
    int lineas = 0;
    int capacidad = 0;
};

using Formato = std::function<Impresion(const Llamada& llamada)>;

// The layout of a format code; an empty one takes it out again. Issues that build layouts register
// them here from their Registrar().
void RegistrarFormato(int formato, Formato layout);
bool FormatoRegistrado(int formato);

// FelV2.CertificarDocumento(tipo, serie, numero, forzar): -1 when the document is certified (now or
// before). Until one is set, electronic formats certify nothing and are not available.
using Certificador = std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)>;
void FijarCertificador(Certificador certificador);

// FormatosFacturas.ImprimirFactura(serie, numero, valor, cobrado, cambio), the print-after-sale
// dispatcher that signs El Salvador documents before printing them.
using ImpresionPostVenta = std::function<void(const QString& serie, int numero, const base::Decimal& valor,
                                              const base::Decimal& cobrado, const base::Decimal& cambio)>;
void FijarImpresionPostVenta(ImpresionPostVenta imprimir);

// What follows an invoice whose series has CHECKLIST "S"; by default the pick list printed without a
// dialog (ImprimirPickList). Tests put a recorder here; an empty one restores the default.
using PickList = std::function<void(const QString& serie, int numero)>;
void FijarPickList(PickList pickList);

struct Opciones {
    bool enEmision = false;   // true from the invoicing run, false for a reprint
};

struct Resultado {
    QString serie;
    int numero = 0;
    int formato = 0;
    bool impresa = false;     // a layout printed the invoice
    int lineas = 0;
    int capacidad = 0;
    // More lines than the form holds: the invoice printed as it is, and the caller says so.
    bool excedida() const { return impresa && capacidad > 0 && lineas > capacidad; }
    // "La factura S-N tiene n lineas y la forma admite m".
    QString avisoLineas() const;
};

// Prints one invoice by its series' format (xopGetFacturas 'A'), then the pick list when the series
// asks for it, whatever happened before. Every refusal and failure has been shown when it returns.
Resultado ImprimirFactura(const QString& serie, int numero, const Opciones& opciones = {});

// For a caller that prints a single invoice: the line-count notice after the print, when it applies.
void AvisarLineas(const Resultado& resultado);

// The one not-printed message of an invoice that was stored but whose layout failed:
// "La factura S-N quedo grabada pero no se imprimio: " + motivo + ". Reimprimala desde Consulta de Facturas".
QString TextoNoImpresa(const QString& serie, int numero, const QString& motivo);
void AvisarNoImpresa(const QString& serie, int numero, const QString& motivo);

// "El formato de impresion N no esta disponible en esta version".
QString TextoNoDisponible(int formato);

}  // namespace ImpresionFacturas
