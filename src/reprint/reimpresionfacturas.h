#pragma once
#include "printing/impresion.h"
#include "printing/tablaformatos.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QWidget;

// The reprint of an invoice chosen in the invoice query (a double-click on its row): from the format the
// invoice was issued under, its date, the installation and the settings FEL and FelEntrada it decides
// the code the invoice prints under, then prints it as the format table's reprint step says (the print
// service's reprint situation): certified (FEL) or registered (GFACE) first, the copy legend, the layout.
namespace ReimpresionFacturas {

enum class Preparacion { Ninguna, Certificar, Registrar, ReglaFel };

// What the format table's reprint step asks before printing. None for a code the reprint does not know.
struct Entrada {
    Preparacion preparacion = Preparacion::Ninguna;
    Impresion::Leyenda leyenda = Impresion::Leyenda::Ninguna;
};
std::optional<Entrada> EntradaDe(int codigo);

// The decision, apart from the database and the user.
struct Contexto {
    int instalacion = 0;
    QString agencia;      // the country code, any case
    QString fel;          // Parametros FEL
    QString felEntrada;   // Parametros FelEntrada, a date
};
struct Factura {
    QString serie;
    int numero = 0;
    int formato = 0;
    QDateTime fecha;
};
struct Plan {
    enum class Tipo { Nada, Error, Imprimir };
    Tipo tipo = Tipo::Nada;
    QString mensaje;                // Error
    int codigo = 0;                 // the working code the invoice prints under
    Entrada entrada;
    short formatoAnterior = 0;
    bool fel = false;
};
Plan Decidir(const Factura& factura, const Contexto& contexto);

// A date setting as the installations write it ("2019-03-01", "01-03-2019", "01/03/2019", "01-MAR-2019").
std::optional<QDate> LeerFecha(const QString& texto);

using Impresion::ElegirLeyenda;
using Impresion::LeerLeyenda;

// The double-click: the invoice of the row (its series and number as the grid shows them), read again,
// decided and printed. Every refusal has been shown when it returns.
void Reimprimir(const QString& serie, const QString& numeroTexto, QWidget* ventana);

// The invoice view's "Imprimir": an invoice of a multi-branch FEL format certified (when still pending)
// and printed in its FEL layout with the legend 6; any other format, or no such invoice, does nothing.
void ReimprimirCertificada(const QString& serie, int numero);

}  // namespace ReimpresionFacturas
