/*
 * Passes an invoice made at the desk to the print service, and enters the desk's layouts in that
 * service's registry under the desk family. Printing here only packs the desk situation and three
 * amounts into a context. Registration must come first, since the service finds these layouts by
 * family and code.
 */
#include "invoicing/impresioncaja.h"

#include "ui/messages.h"

namespace {

void archivoFiscalPA(const QString&, int)
{
    // The Panama fiscal printer's file is not part of this version; the invoice exists without paper.
    Funciones::Mensaje(QStringLiteral("La impresora fiscal no esta disponible en esta version"), QStringLiteral("Facturacion"));
}

}  // namespace

ImpresionCaja::Resultado ImpresionCaja::ImprimirFactura(const QString& serie, int numero, base::Decimal valor,
                                                        base::Decimal cobrado, base::Decimal cambio)
{
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::Caja;
    c.valor = valor;
    c.cobrado = cobrado;
    c.cambio = cambio;
    return Impresion::Imprimir({serie, numero}, c);
}

void ImpresionCaja::RegistrarDisenos()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    const std::pair<int, void (*)(const QString&, int, double)> formas[] = {
        {11, ImprimirFormato11}, {15, ImprimirFormato15}, {19, ImprimirFormato19}, {25, ImprimirFormato25},
        {35, ImprimirFormato35}, {37, ImprimirFormato37}, {38, ImprimirFormato38},
    };
    // The pointer is captured by value because the table is local and gone when a print runs; the
    // call's argument becomes the form's `largo`.
    for (const auto& [codigo, imprimir] : formas)
        Impresion::RegistrarFormato({Familia::Caja, codigo}, [imprimir](const Llamada& l) { imprimir(l.serie, l.numero, l.argumento); });
    Impresion::RegistrarFormato({Familia::Caja, 80}, [](const Llamada& l) { archivoFiscalPA(l.serie, l.numero); });
}
