/*
 * Takes the process from its entry point to the login window and, after the event loop, to the end
 * of the session. Main creates the application object and calls Iniciar, which checks the HTTP
 * component, reads the command line, fills the Sesion globals and shows the login. Failures travel
 * as ErrorInicio, and Iniciar turns them into a message and a null result.
 */
#include "shell/general.h"

#include "base/rutas.h"
#include "base/globales.h"
#include "platform/registerdll.h"
#include "shell/ajustes.h"
#include "shell/flogin.h"
#include "shell/passwords.h"
#include "shell/sesion.h"
#include "shell/version.h"
#include "ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <curl/curl.h>

namespace General {

namespace {

std::optional<ErrorInicio> comprobarCurl()
{
    // The handle is created only to prove that it can be, and is released at once.
    CURL* c = curl_easy_init();
    if (!c) return ErrorInicio{kComponenteNoRegistrado, QStringLiteral("No se pudo crear el componente HTTP")};
    curl_easy_cleanup(c);
    return std::nullopt;
}

ComprobacionComponentes& comprobacion()
{
    // Empty until FijarComprobacionComponentes sets it; Iniciar then falls back to comprobarCurl.
    static ComprobacionComponentes c;
    return c;
}

QString textoError(const ErrorInicio& e)
{
    return QStringLiteral("error: %1\r\ndetalle: %2").arg(e.numero).arg(e.descripcion);
}

}  // namespace

void FijarComprobacionComponentes(ComprobacionComponentes comprobar)
{
    comprobacion() = std::move(comprobar);
}

LineaComandos LeerLineaComandos(const QStringList& palabras)
{
    LineaComandos l;
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        // Only this lowered copy is compared; the value keeps its case. The words -U Ana x -c Uno
        // give usuario "Ana" and conexion "Uno", skip "x" and leave clave empty.
        const QString s = palabras.at(i).toLower();
        QString* destino = nullptr;
        if (s == QLatin1String("-u") || s == QLatin1String("/u"))
            destino = &l.usuario;
        else if (s == QLatin1String("-p") || s == QLatin1String("/p"))
            destino = &l.clave;
        else if (s == QLatin1String("-c") || s == QLatin1String("/c"))
            destino = &l.conexion;
        if (!destino) continue;
        // Checked before reading ahead, so a switch at the end throws instead of indexing past the
        // list. The next word is taken even if it looks like a switch: "-u -p" gives the user
        // "-p".
        if (i + 1 >= palabras.size())
            throw ErrorInicio{9, QStringLiteral("Falta el valor del parametro %1 en la linea de comandos").arg(palabras.at(i))};
        *destino = palabras.at(++i);
    }
    return l;
}

QString TituloLogin()
{
    return QString::fromUtf8(kNombrePrograma) + QString(95, QLatin1Char(' ')) + QStringLiteral("Version: ")
           + QLatin1String(kVersion) + QStringLiteral(" del ") + QLatin1String(kFechaVersion);
}

fLogin* Iniciar(const QStringList& argumentos)
{
    try {
        Funciones::FijarFormatoFecha();

        // A problem here is reported, but start-up goes on.
        const QString problema = Passwords::CargarClaveBD();
        if (!problema.isEmpty()) Funciones::MostrarError(problema);

        // The conditional produces a temporary std::function, and the const reference keeps it
        // alive to the end of the block.
        const auto& comprobar = comprobacion() ? comprobacion() : ComprobacionComponentes(comprobarCurl);
        if (const auto error = comprobar()) {
            // Any other number goes to the catch below, which shows it and returns null.
            if (error->numero != kComponenteNoRegistrado) throw *error;
            // Whatever the registration answers, the objects can only be created by a new process.
            RegisterDLL::RegistrarLibreria();
            Funciones::MostrarError(QStringLiteral("Se registro la libereria correctamente por favor ingrese denuevo"));
            return nullptr;
        }

        Sesion::gIdModulo = QLatin1String(kModulo);
        Sesion::gAutoLogin = false;

        LineaComandos l = LeerLineaComandos(argumentos);
        // A password given in the environment instead of "-p" stays out of the process list; no program
        // started from here inherits it.
        if (l.clave.isEmpty() && qEnvironmentVariableIsSet("MV_LOGIN_PASSWORD")) l.clave = qEnvironmentVariable("MV_LOGIN_PASSWORD");
        // Also runs when "-p" supplied the password and the variable was not used.
        qunsetenv("MV_LOGIN_PASSWORD");
        Sesion::gUsuarioCmd = l.usuario;
        Sesion::gClaveCmd = l.clave;
        Sesion::gConexionCmd = l.conexion;
        // All three values are required: a user and password without a connection leave automatic
        // login off.
        Sesion::gAutoLogin = !l.usuario.isEmpty() && !l.clave.isEmpty() && !l.conexion.isEmpty();

        Sesion::gVersion = QLatin1String(kVersion);
        Sesion::gFechaVersion = QLatin1String(kFechaVersion);
        Sesion::gRutaGrids = Funciones::CarpetaConfiguracion() + QStringLiteral("/Grids.Ini");
        Ajustes::Aplicar(Funciones::CarpetaConfiguracion() + QStringLiteral("/Vexa.ini"));

        // Created after the globals and settings above, so they are in place for its constructor.
        // It deletes itself on closing, so the returned pointer is good only until then.
        auto* login = new fLogin;
        login->setAttribute(Qt::WA_DeleteOnClose, true);
        login->setWindowTitle(TituloLogin());
        login->Modulo->setText(QString::fromUtf8(kNombrePrograma));
        login->show();
        return login;
    } catch (const ErrorInicio& e) {
        Funciones::MostrarError(textoError(e));
        return nullptr;
    }
}

int Main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moravel-ventas"));
    ui::CargarTraduccionesQt();
    // Visible to another copy's update check from the start, even while this one waits at the login.
    RegistrarInstancia();
    // mid(1) drops the program's own path. A null result ends the process with code 1, without
    // entering the event loop or calling CerrarSesion.
    if (!Iniciar(QApplication::arguments().mid(1))) return 1;
    const int resultado = app.exec();
    // Runs once the loop has ended but while the application object still exists.
    Funciones::CerrarSesion();
    return resultado;
}

}  // namespace General

namespace Funciones {

bool FijarFormatoFecha()
{
    // Under English month names, 5 March 2026 reads "05-Mar-2026".
    Sesion::gFormatoFecha = QStringLiteral("dd-MMM-yyyy");
    return true;
}

}  // namespace Funciones
