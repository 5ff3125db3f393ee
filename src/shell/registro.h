#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

// The window registry: which window each menu option opens, and how every window of the program is
// made. The table (registro.cpp) is the one place that maps codes to windows; a window opened by other
// means has a row without a code. The shell cannot link the subsystems above it, so each subsystem
// registers the windows it builds from its one Registrar(), which app/main.cpp calls at start-up:
//     void Registrar() {
//         shell::RegistrarVentana("frmCon_Facturas", [](const shell::ArgumentosVentana& a) { return new frmCon_Facturas(a); });
//     }
// A row is built when its window is registered; until then it opens a plain window with its caption.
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
    const char* codigo;    // menu option code; "" for a window opened by other means
    const char* ventana;   // window class, also its objectName
    const char* tag;       // Tag the menu sets before showing it ("" = none)
    const char* caption;   // caption the menu sets before showing it ("" = the window's own)
    const char* titulo;    // the window's own caption, shown by the stand-in until it is built
    Cuando cuando;
    bool mantieneMenu;     // the menu stays visible beside the window
};

// Every row, in the menu's order.
const std::vector<EntradaRegistro>& TablaRegistro();
// The rows of a code (several when a setting chooses the window); empty for an unknown code.
std::vector<const EntradaRegistro*> EntradasDe(const QString& codigo);
// The row of a window by its name, or nullptr.
const EntradaRegistro* EntradaVentana(const QString& ventana);

// What the opener states when it opens a window. A window reads these, never a global set just before.
struct ArgumentosVentana {
    QPointer<QWidget> origen = {};   // the window that opens it (the menu, a list), for those that report back to it
    bool nuevo = false;              // a data window opens to create (true) or to change (false)
    QString tag = {};                // the Tag the opener states ("C", "SOL", "MVP", a record's key)
    QVariantMap valores = {};        // further values the window documents, by their names in its header
};

// A window's maker: a new window, not yet shown. An empty maker takes the window out again.
using FabricaVentana = std::function<QWidget*(const ArgumentosVentana& argumentos)>;
void RegistrarVentana(const QString& ventana, FabricaVentana fabrica);
// The maker of a window the menu opens: made from the menu's arguments when it takes them.
template <typename W>
void registrar(const char* ventana)
{
    RegistrarVentana(QLatin1String(ventana), [](const ArgumentosVentana& a) -> QWidget* {
        if constexpr (std::is_constructible_v<W, const ArgumentosVentana&>)
            return new W(a);
        else
            return new W();
    });
}
bool VentanaRegistrada(const QString& ventana);
QStringList VentanasRegistradas();
// A row is built when its window has been registered.
bool Construida(const EntradaRegistro& entrada);

// The shell's own windows into the registry; with every subsystem's Registrar, once at start-up.
void Registrar();

// The window of a row with its Tag and caption set, not yet shown: the registered window made with
// `argumentos` (the row's Tag when they state none), or a plain stand-in titled with the caption
// (else `tituloOpcion`) while the row is not built.
QWidget* CrearVentana(const EntradaRegistro& entrada, const ArgumentosVentana& argumentos, const QString& tituloOpcion = QString());
// A window by its name, outside the menu; nullptr when it has no row.
QWidget* CrearVentana(const QString& ventana, const ArgumentosVentana& argumentos);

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
