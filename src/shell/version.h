#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The version checks a login runs after the session load. Each answers whether the program goes on;
// false means it is ending (the updater was started, or the server refused this version).
namespace General {

// What the updater logs in with again: the login window's boxes as typed and its chosen connection
// row (from 0).
struct Ingreso {
    QString usuario;
    QString clave;
    int conexion = -1;
};

// When SYSDATA.KQVER is newer than this program, starts the updater with `ingreso` (or, with another
// copy running, says it must be closed first) and answers false.
bool VerificarActualizacion(const Ingreso& ingreso);

// Versions compare part by part as numbers: "1.0.10.1" is newer than "1.0.3.495". Answers <0, 0, >0.
int CompararVersiones(const QString& a, const QString& b);

// The updater's arguments: /s server /m 2 /u user /p password /c (connection position - 1).
QStringList ArgumentosActualizador(const QString& servidor, const QString& usuario, const QString& clave, int posicion);

// Marks this copy as running (a lock file per copy in the settings folder), so another copy can tell.
void RegistrarInstancia();
bool OtraCopiaEnEjecucion();

// How the updater is started; tests replace it. Answers whether it started.
using Lanzador = std::function<bool(const QString& programa, const QStringList& argumentos)>;
void FijarLanzador(Lanzador lanzador);

}  // namespace General

namespace Funciones {

// One step of the version watch: asks xopGetVersion on a connection of its own, stops the timer, and
// either ends the program after the server's message or re-arms the timer with the interval received.
// A server that cannot be reached does not end the program: the timer tries again.
bool VerificarVersion(const QString& idModulo, const QString& version);
bool VerificarVersion();

}  // namespace Funciones

namespace shell {

// Ends the program without asking any window (a server-driven shutdown). Tests replace it.
void TerminarPrograma();
void FijarTerminacion(std::function<void()> terminar);

}  // namespace shell
