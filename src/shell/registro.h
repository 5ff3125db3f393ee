#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The window registry: which window each menu option opens. The table (registro.cpp) is the one
// place that maps codes to windows. The shell cannot link the subsystems above it, so a subsystem that
// builds a window registers its factory under the window's name at start-up, before the login:
//     shell::RegistrarVentana("frmCon_Facturas", [](QWidget*) { return new frmCon_Facturas; });
// and sets the row's `construido`. Until then the row opens a plain window with its caption.
namespace shell {

// When a row applies; a code with several rows opens the first whose condition holds.
enum class Cuando {
    Siempre,
    PosAvanzado,     // Vexa.ini [POS] MANUALES = "S" and TipoPOS = "A"
    PosManual,       // MANUALES = "S", any other TipoPOS
    PosRetail,       // otherwise, when xopGetVentasPOS '07' answers no Error (the Error is shown)
    ConSap,          // Parametros key SAP exists
    SinSap,
    ConVer2,         // Parametros ConVer = "2"
    ConVerOtra,
    Instalacion23,   // gIdInstalacion = 23; otherwise the menu simply comes back
};

struct EntradaRegistro {
    const char* codigo;    // menu option code; "" for a window the menu opens by other means
    const char* ventana;   // window class, also its objectName
    const char* tag;       // Tag the menu sets before showing it ("" = none)
    const char* caption;   // caption the menu sets before showing it ("" = the window's own)
    const char* titulo;    // the window's own caption, shown by the stand-in until it is built
    Cuando cuando;
    bool mantieneMenu;     // the menu stays visible beside the window
    bool construido;       // a subsystem has registered the real window
};

// Every row, in the menu's order.
const std::vector<EntradaRegistro>& TablaRegistro();
// The rows of a code (several when a setting chooses the window); empty for an unknown code.
std::vector<const EntradaRegistro*> EntradasDe(const QString& codigo);
// The row of a window by its name, or nullptr.
const EntradaRegistro* EntradaVentana(const QString& ventana);

// A window's maker; `origen` is the window that opens it (the menu), for those that report back to it.
using FabricaVentana = std::function<QWidget*(QWidget* origen)>;
void RegistrarVentana(const QString& ventana, FabricaVentana fabrica);
bool VentanaRegistrada(const QString& ventana);

// The window of a row with its Tag and caption set, not yet shown: the registered window, or a plain
// stand-in titled with the caption (else `tituloOpcion`) while the row is not built.
QWidget* CrearVentana(const EntradaRegistro& entrada, QWidget* origen, const QString& tituloOpcion = QString());

// The row a code opens now, after the settings that choose it; nullptr when the code opens nothing
// (an unknown code, VM20 outside installation 23, a counter the database refuses — whose text has
// then been shown).
const EntradaRegistro* ElegirVentana(const QString& codigo);

// Services of later subsystems the menu's developer aids call; empty until a subsystem provides them.
struct ServiciosMenu {
    std::function<bool(const QString& serie, int numero, const QString& tipoDte)> invalidarDTE;
    std::function<void(const QString& serie, int numero)> vistaPickList;
};
ServiciosMenu& Servicios();

}  // namespace shell
