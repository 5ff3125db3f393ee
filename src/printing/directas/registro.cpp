/*
 * Connects the direct layouts to the print service. Registrar stores one handler per format code.
 * When called, the handler builds its layout, takes the window kept for the caller's puesto and
 * passes both to Imprimir, which prints the invoice and turns failures into exceptions.
 */
#include "print/directform.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

#include "base/globales.h"

namespace FormasDirectas {

print::DirectForm& FormaDe(Impresion::Puesto puesto)
{
    // Created on the first call and kept until the program ends. puesto is used as the index
    // unchecked, so its values must stay within 0 to 3.
    static print::DirectForm formas[4];
    return formas[int(puesto)];
}

Impresion::Impresa Imprimir(print::DirectForm& ventana, const Forma& forma, const QString& serie, int numero, double largo)
{
    using R = print::direct::Result::Outcome;
    const print::direct::Result r =
        print::direct::printInvoice(ventana, forma.layout, Sesion::gRutaIni, serie, largo, factura(forma.opcion, serie, numero));
    if (r.outcome == R::NoRows)
        throw Impresion::FalloImpresion(QStringLiteral("la factura no tiene lineas"));
    if (r.outcome == R::PrinterFailed)
        throw Impresion::FalloImpresion(QStringLiteral("la impresora no acepto el documento"));
    // Returns the printed line count with the form's capacity, so the caller can compare the two.
    return {r.lines, forma.layout.capacity};
}

void Registrar()
{
    const std::pair<int, Forma (*)()> formas[] = {
        {2, Formato2},   {3, Formato3},   {4, Formato4},   {5, Formato5},   {6, Formato6},   {7, Formato7},
        {13, Formato13}, {23, Formato23}, {28, Formato28}, {29, Formato29}, {30, Formato30}, {31, Formato31},
        {32, Formato32}, {16, Formato16}, {25, Formato25}, {110, Formato110},
        {8, Formato8},   {9, Formato9},   {10, Formato10}, {11, Formato11}, {12, Formato12}, {14, Formato14},
        {15, Formato15}, {17, Formato17}, {19, Formato19}, {20, Formato20}, {21, Formato21}, {22, Formato22},
        {26, Formato26}, {35, Formato35}, {36, Formato36}, {98, Formato98}, {99, Formato99}, {100, Formato100},
        {112, Formato112},
    };
    // Each handler keeps the function, not a finished layout, so every print starts from a freshly
    // declared one.
    for (const auto& [codigo, declarar] : formas) {
        Impresion::RegistrarFormato({Impresion::Familia::Directa, codigo}, [declarar](const Impresion::Llamada& l) {
            return Imprimir(FormaDe(l.puesto), declarar(), l.serie, l.numero, l.argumento);
        });
    }
}

}  // namespace FormasDirectas
