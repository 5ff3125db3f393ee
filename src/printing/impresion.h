#pragma once
#include "base/decimal.h"

#include <QString>
#include <QStringList>
#include <compare>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

class QWidget;

// The invoice print service. An invoice prints through one entry, Imprimir(documento, contexto): the
// caller names its situation, the entry reads the series' format code as that situation reads it, looks
// the code up in the format table (tablaformatos.h), prepares the document once through the certifier
// seam (certificacion.h) and runs the layouts the row names from the one registry of layouts below.
// The dispatch routines the system names (ImpresionFacturas::ImprimirFactura, FormatosFacturas::
// ImprimirFactura, the cash desk's, the invoice query's, the chooser's and re-invoicing's) are calls of
// it; the layouts register here from their subsystem's Registrar().
namespace Impresion {

// Who prints: each situation reads the format code its own way and tells the user in its own style.
enum class Situacion : unsigned char {
    PostVenta,      // the print right after a sale (also reprints and exports of the after-sale formats)
    Facturacion,    // the invoicing window: the run, its reprint button, the unsigned-invoice list
    Caja,           // the cash desk, for the invoice it has just made
    Reimpresion,    // a double-click in the invoice query, under the format the invoice was issued with
    Vista,          // the invoice view's "Imprimir": a FEL invoice reprinted with its legend 6
    Selector,       // the reprint chooser, under the series' current format
    Refacturacion,  // re-invoicing's new invoice
};

// Where a layout was declared; the same format code names different pages in different places.
enum class Familia : unsigned char {
    Directa,        // the pre-printed forms (printing/directas), on the form of whoever prints them
    Fel,            // the company FEL designs (printing/formatos_fel), in the sets and on the printer asked
    Facturacion,    // the invoicing form's other layouts: the FEL letter invoice, GFACE, Panama
    PostVenta,      // the after-sale tickets and previews
    Dte,            // the El Salvador documents
    Caja,           // the cash desk's own forms and the fiscal printer's file
    Consulta,       // the invoice query's reprint layouts
    Selector,       // the reprint chooser's layouts
    Refacturacion,  // re-invoicing's layouts
    Paso,           // no page of its own: the after-sale print, the chooser, the pick list
};

// A layout's key in the registry.
struct Diseno {
    Familia familia = Familia::Paso;
    int codigo = 0;
    bool gface = false;   // the GFACE twin of a layout that also prints under FEL
    auto operator<=>(const Diseno&) const = default;
};

// The keys with no page of their own.
inline constexpr Diseno kPostVenta{Familia::Paso, 1};   // the after-sale print, as other situations hand over to it
inline constexpr Diseno kSelector{Familia::Paso, 2};    // the hand-over of a reprint to the chooser
inline constexpr Diseno kPickList{Familia::Paso, 3};    // what follows an invoice whose series asks for its pick list

// Whose form (and offsets, kept between invoices) a pre-printed form prints on.
enum class Puesto : unsigned char { Facturacion, Caja, Selector, Refacturacion };
// Where a FEL design prints: PRNFACTURAS of the series' section, or the login's "-FacturaRDP" key there.
enum class Impresora : unsigned char { Serie, Usuario };

// What a layout is called with. The row of the format table fills what its layout reads.
struct Llamada {
    Diseno diseno;
    QString serie;
    int numero = 0;
    int formato = 0;              // the code it prints under: the series', or the invoice's in a reprint
    double argumento = 0;         // the third argument: the series' paper length in inches, the code, or 0
    bool enEmision = false;       // the run: a GFACE layout registers the document
    Puesto puesto = Puesto::Facturacion;
    Impresora impresora = Impresora::Serie;
    QStringList copias;           // a design's sets, one copy legend each, in order; empty: its own
    QString rotulo;               // a ticket's copy legend: "ORIGINAL - CLIENTE", "RE", "*** COPIA ***"
    int copia = 0;                // the after-sale previews' copy code: 2 "ORIGINAL"
    short leyenda = 0;            // the legend code asked or given (1 reprint, 2 original, 3.. copies)
    short formatoAnterior = 0;    // the legacy layout: the series' code before the change of certifier
    bool fel = false;             // a layout with a GFACE twin: its FEL one
    base::Decimal valor;          // the after-sale print: not 0 marks a reprint
    base::Decimal cobrado;        // 1: every El Salvador copy on the series' printer; otherwise a preview
    base::Decimal cambio;
    QString carpetaPDF;           // the export and backup callers' folder: a PDF there instead of a print
    QWidget* ventana = nullptr;   // the query window the chooser disables
};

// What a layout printed: its line count and how many lines its form holds (0: no limit).
struct Impresa {
    int lineas = 0;
    int capacidad = 0;
};

// A layout fills and prints (or previews) one document. One that fails half way throws (a
// std::exception whose text says why); what it had laid out is dropped.
using Rutina = std::function<Impresa(const Llamada& llamada)>;

class FalloImpresion : public std::runtime_error {
public:
    explicit FalloImpresion(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
};

// The layout of a key, registered once whatever situations print it; an empty routine takes it out.
// The printing subsystem's own layouts are in place before the first print; the others come from their
// subsystem's Registrar().
void RegistrarFormato(Diseno diseno, Rutina rutina);
template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, const Llamada&>>
void RegistrarFormato(Diseno diseno, F rutina)
{
    RegistrarFormato(diseno, Rutina([r = std::move(rutina)](const Llamada& l) mutable {
        r(l);
        return Impresa{};
    }));
}
bool FormatoRegistrado(Diseno diseno);
Rutina RutinaDe(Diseno diseno);

// The invoice to print. A format code of 0 is read as the situation reads it (the series' print
// record); the invoice query gives the code the invoice was issued under.
struct Documento {
    QString serie;
    int numero = 0;
    int formato = 0;
};

// What the caller's situation carries besides its name.
struct Contexto {
    Situacion situacion = Situacion::PostVenta;
    bool enEmision = false;             // the run, not the reprint button
    base::Decimal valor, cobrado, cambio;   // the after-sale print's amounts; the desk's Valor, Cobrado, Cambio
    QString carpetaPDF;                 // the after-sale exports
    bool fel = false;                   // a reprint: the FEL branch of a code printed either way
    short formatoAnterior = 0;          // a reprint on the legacy layout
    short leyenda = 0;                  // a legend the caller fixes (the view's reprint)
    QWidget* ventana = nullptr;         // the query window
};

struct Resultado {
    QString serie;
    int numero = 0;
    int formato = 0;          // the code read
    bool impresa = false;     // a layout of the row sent its document
    int lineas = 0;
    int capacidad = 0;
    bool cerrarCaja = false;  // the desk's forms that close it once sent (whether or not it printed)
    // More lines than the form holds: the invoice printed as it is, and the caller says so.
    bool excedida() const { return impresa && capacidad > 0 && lineas > capacidad; }
    // "La factura S-N tiene n lineas y la forma admite m".
    QString avisoLineas() const;
};

// Prints one invoice as its format's row says for the situation. Every refusal and failure has been
// told when it returns; nothing is sent to an authority for a row whose layouts are not all in this build.
Resultado Imprimir(const Documento& documento, const Contexto& contexto);

// The legend an answer of the prompt gives: the integer part of the number it starts with; 0 for no
// number, an empty answer, Cancel, or a number beyond a 16-bit integer.
short LeerLeyenda(const std::optional<QString>& respuesta);
// The prompt "Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2[, 5-Copia 3]", title "Leyenda",
// default "0".
short ElegirLeyenda(bool corta);

// The texts the situations tell.
QString TextoNoImpresa(const QString& serie, int numero, const QString& motivo);
void AvisarNoImpresa(const QString& serie, int numero, const QString& motivo);
QString TextoNoDisponible(int formato);          // "El formato de impresion N no esta disponible en esta version"
QString TextoSinFormato(const QString& serie);    // "La serie S no tiene formato de impresion"
QString TextoNoImprime(const QString& serie, int numero, int formato);
QString TextoAviso(const QString& serie, int numero);   // "Se imprimira la factura No. " + line feed + S-N
extern const char* const kSinRegistroGface;      // "El registro GFACE no esta disponible en esta version"

}  // namespace Impresion
