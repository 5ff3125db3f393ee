#pragma once
#include "base/decimal.h"

#include <QString>
#include <functional>
#include <vector>

// The print-after-sale dispatcher (`FormatosFacturas.ImprimirFactura`): one committed invoice printed in
// the layout its series' format code asks for, after the tax approval an electronic format needs
// (FEL certification for Guatemala, signing and sending for El Salvador). The invoicing window hands it
// the codes it does not print itself, the cash desk every code, and the invoice query, the backup
// report and re-invoicing call it to reprint or export. Its layouts, built by several issues, register
// into its map by their own code.
namespace FormatosFacturas {

// What one layout of this module is called with.
struct Llamada {
    QString serie;
    int numero = 0;
    int layout = 0;             // the layout's code (43 prints on 40's layout when a PDF is asked for)
    QString leyenda;            // a ticket's copy legend: "ORIGINAL - CLIENTE", "RE", "*** COPIA ***"
    int copia = 0;              // the copy code of the FEL report previews: 2 "ORIGINAL"
    base::Decimal valor;        // not 0: a reprint
    base::Decimal cobrado;      // 1: every El Salvador copy on the series' printer; otherwise a preview
    QString carpetaPDF;         // the export and backup callers' folder: a PDF there instead of a print
    bool operator==(const Llamada&) const = default;
};

// A layout prints, previews or exports one document. A layout that fails half way throws (a
// std::exception whose text says why); what it had laid out is dropped and the dispatcher shows the one
// not-printed message.
using Layout = std::function<void(const Llamada& llamada)>;
// The layout of a code; an empty one takes it out again.
void RegistrarFormato(int layout, Layout imprimir);
bool FormatoRegistrado(int layout);

// FelV2.CertificarDocumento and FelSV.FirmarEnviarDTE (the program's own until a test sets others): -1
// when the document is certified or accepted.
using Certificador = std::function<short(const QString& tipo, const QString& serie, int numero, short modo)>;
void FijarCertificador(Certificador certificador);
using Firmador = std::function<short(const QString& serie, int numero, const QString& tipoDte)>;
void FijarFirmador(Firmador firmador);

// What the table asks for a format code: the step before printing and the layouts in their order.
struct Plan {
    enum class Antes { Nada, Certificar, Firmar };
    Antes antes = Antes::Nada;
    QString tipoDte;                // what is signed: "03", "01", "11"
    std::vector<Llamada> llamadas;  // empty: the code prints nothing
};
Plan PlanDe(int formato, const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
            const QString& carpetaPDF);

// Prints one invoice by its series' format (xopGetFacturas2 '01'). Every refusal and failure has been
// shown when it returns; nothing tells the caller whether a document was printed.
void ImprimirFactura(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                     const base::Decimal& cambio, const QString& carpetaPDF = QString());

// The module's state: the amounts and the format code of the last call.
struct UltimaImpresion {
    base::Decimal valor, cobrado, cambio;
    int formato = 0;
};
const UltimaImpresion& Ultima();

// "La serie S no tiene formato de impresion" and "La factura S-N quedo grabada; el formato N no imprime
// documento".
QString TextoSinFormato(const QString& serie);
QString TextoNoImprime(const QString& serie, int numero, int formato);

}  // namespace FormatosFacturas
