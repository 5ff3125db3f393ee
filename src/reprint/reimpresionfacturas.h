#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The reprint of an invoice chosen in the invoice query (a double-click on its row): from the format the
// invoice was issued under, its date, the installation and the settings FEL and FelEntrada it decides
// which layout prints it, whether it is certified (FEL) or registered (GFACE) first, and the copy legend.
// Layouts built elsewhere register their printer here by format code.
namespace ReimpresionFacturas {

enum class Preparacion { Ninguna, Certificar, Registrar, ReglaFel };
// Eleccion: the prompt for holders of VX03, 1 for the rest; Corta: its four-choice form;
// CortaConPermiso: only holders of VX03 reprint, always asked; Uno: always 1.
enum class Leyenda { Ninguna, Eleccion, Corta, CortaConPermiso, Uno };

// What a printer is called with.
struct Llamada {
    QString serie;
    int numero = 0;
    short leyenda = 0;
    int formato = 0;             // the working format code
    short formatoAnterior = 0;   // legacy layout: the series' format before the change of certifier, 0 none
    bool fel = false;            // formats with a FEL and a GFACE layout: the FEL one
    QWidget* ventana = nullptr;  // the query window, which the chooser disables
};
// Prints (or opens the chooser); throws std::exception when the layout fails.
using Impresion = std::function<void(const Llamada& llamada)>;

// The fixed part of a format code's row: what comes before printing and which legend. None for a code
// the reprint does not know.
struct Entrada {
    Preparacion preparacion = Preparacion::Ninguna;
    Leyenda leyenda = Leyenda::Ninguna;
};
std::optional<Entrada> EntradaDe(int codigo);

// The printer of a known code; an empty one takes it out. A known code without a printer tells the user
// its format is not available in this version.
void RegistrarReimpresion(int codigo, Impresion impresion);
Impresion ReimpresionDe(int codigo);

// FelV2.CertificarDocumento: -1 when certified now or before.
using Certificador = std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)>;
void FijarCertificador(Certificador certificador);
// eFactura.RegistrarDteFactura: 3 when registered now or before. Until one is set, a GFACE
// registration tells "El registro GFACE no esta disponible en esta version" and prints nothing.
using RegistroGface = std::function<int(const QString& serie, int numero)>;
void FijarRegistroGface(RegistroGface registro);
extern const char* const kSinRegistroGface;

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
    int codigo = 0;                 // the working code whose printer prints
    Entrada entrada;
    short formatoAnterior = 0;
    bool fel = false;
};
Plan Decidir(const Factura& factura, const Contexto& contexto);

// A date setting as the installations write it ("2019-03-01", "01-03-2019", "01/03/2019", "01-MAR-2019").
std::optional<QDate> LeerFecha(const QString& texto);

// The legend an answer of the prompt gives: the integer part of the number it starts with; 0 for no
// number, an empty answer, Cancel, or a number beyond a 16-bit integer.
short LeerLeyenda(const std::optional<QString>& respuesta);
// The prompt, title "Leyenda", default "0"; holders of VX03 only.
short ElegirLeyenda(bool corta);

// The double-click: the invoice of the row (its series and number as the grid shows them), read again,
// decided and printed. Every refusal has been shown when it returns.
void Reimprimir(const QString& serie, const QString& numeroTexto, QWidget* ventana);

// The invoice view's "Imprimir": an invoice of format 247, 248 or 249 certified (when still pending) and
// printed in its FEL layout with the legend 6; any other format, or no such invoice, does nothing.
void ReimprimirCertificada(const QString& serie, int numero);

}  // namespace ReimpresionFacturas
