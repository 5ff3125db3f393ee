#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class fLogin;

namespace General {

inline constexpr char kModulo[] = "KQ";
inline constexpr char kVersion[] = "1.0.3.495";
inline constexpr char kFechaVersion[] = "18-MAR-2026";
inline constexpr char kNombrePrograma[] = "Moravel Ventas \u00AE";

// A start-up failure: shown as "error: <numero>" and "detalle: <descripcion>", then the program ends.
struct ErrorInicio {
    int numero = 0;
    QString descripcion;
};
// The error number of a component whose objects cannot be created (not registered).
inline constexpr int kComponenteNoRegistrado = 429;

struct LineaComandos {
    QString usuario, clave, conexion;
};
// "-u", "-p", "-c" (also "/u", "/p", "/c", in any letter case) each take the next word as it is
// written; other words are ignored; a switch given twice keeps the last value. Throws ErrorInicio
// for a switch with no word after it.
LineaComandos LeerLineaComandos(const QStringList& palabras);

// "Moravel Ventas ®", 95 blanks, "Version: ", the version, " del " and its date.
QString TituloLogin();

// Creates the component objects the electronic documents use; an ErrorInicio when it cannot
// (kComponenteNoRegistrado when the component is missing). Tests replace it; empty restores it.
using ComprobacionComponentes = std::function<std::optional<ErrorInicio>()>;
void FijarComprobacionComponentes(ComprobacionComponentes comprobar);

// The start-up up to the shown login window (the application object exists). Null when start-up
// ended after its message.
fLogin* Iniciar(const QStringList& argumentos);

// The process entry: the application object, the start-up and the event loop.
int Main(int argc, char** argv);

}  // namespace General

namespace Funciones {

// The program's own short-date display format, "dd-MMM-yyyy" (the system's settings are left alone).
bool FijarFormatoFecha();

}  // namespace Funciones
