/*
 * Decides whether this program may go on running, at login and then on a timer. The login check
 * compares SYSDATA's version with this one's and, if that is newer and no other copy is alive,
 * hands over to an external updater. The periodic check asks the server, whose answer either ends
 * the program or sets the next interval. The instance lock, the launcher and the ending hook are
 * function-local statics, created at first use and shared by the functions here.
 */
#include "shell/version.h"

#include "base/rutas.h"
#include "base/globales.h"
#include "db/connection.h"
#include "shell/conexion.h"
#include "shell/zcommon.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace General {

namespace {

// While no launcher has been set this is empty, and VerificarActualizacion falls back on
// QProcess::startDetached.
Lanzador& lanzador()
{
    static Lanzador l;
    return l;
}

QString carpetaInstancias() { return Funciones::CarpetaConfiguracion() + QStringLiteral("/instancias"); }

// Keeps the lock object alive for the whole run; destroying a QLockFile releases it, and other
// copies would then no longer see this one.
std::unique_ptr<QLockFile>& miInstancia()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

}  // namespace

int CompararVersiones(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.')), pb = b.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // A missing part counts as 0, so "1.2" equals "1.2.0" and is older than "1.2.1". A part
        // that is not a number also reads as 0.
        const qlonglong x = i < pa.size() ? pa[i].toLongLong() : 0, y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

QStringList ArgumentosActualizador(const QString& servidor, const QString& usuario, const QString& clave, int posicion)
{
    // The updater relies on "/c" being the list position minus one.
    return {QStringLiteral("/s"), servidor.trimmed(), QStringLiteral("/m"), QStringLiteral("2"), QStringLiteral("/u"), usuario,
            QStringLiteral("/p"), clave, QStringLiteral("/c"), QString::number(posicion - 1)};
}

// Does nothing once the lock is held. If taking it fails, the holder stays empty and the next call
// tries again.
void RegistrarInstancia()
{
    if (miInstancia()) return;
    QDir().mkpath(carpetaInstancias());
    auto lock = std::make_unique<QLockFile>(carpetaInstancias() + QStringLiteral("/%1.lock").arg(QCoreApplication::applicationPid()));
    // Zero turns off expiry by age. With QLockFile's default of 30 seconds, a copy that had been
    // running longer could have its lock taken over as stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) miInstancia() = std::move(lock);
}

bool OtraCopiaEnEjecucion()
{
    RegistrarInstancia();
    const QString mio = QStringLiteral("%1.lock").arg(QCoreApplication::applicationPid());
    for (const QString& nombre : QDir(carpetaInstancias()).entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        // Our own file must be skipped: a second QLockFile on it would fail to lock, and this copy
        // would count itself as another one.
        if (nombre == mio) continue;
        // A lock whose process is gone is stale: QLockFile takes it over, and then it is no copy.
        QLockFile otro(carpetaInstancias() + QLatin1Char('/') + nombre);
        otro.setStaleLockTime(0);
        if (!otro.tryLock(0)) return true;
        // Unlocking also deletes the file, so the leftovers of a dead copy are gone at the next
        // scan.
        otro.unlock();
    }
    return false;
}

void FijarLanzador(Lanzador l) { lanzador() = std::move(l); }

bool VerificarActualizacion(const Ingreso& ingreso)
{
    RegistrarInstancia();
    db::RecordSet rs;
    // When the query fails the login goes on; an update is demanded only on a version actually
    // read.
    if (!Funciones::Consultar(db::Statement::sql(QStringLiteral("SELECT kqver FROM sysdata")), rs)) return true;
    const QString kqver = rs.eof() ? QString() : rs.text(QStringLiteral("KQVER"));
    if (kqver.isEmpty() || CompararVersiones(kqver, Sesion::gVersion) <= 0) return true;

    if (OtraCopiaEnEjecucion()) {
        ui::messages().box(QStringLiteral("Error al Actualizar"),
                           QStringLiteral("Hay una nueva version disponible, Debe cerrar todas las ventanas de Moravel Ventas antes de hacer el update"),
                           ui::Icon::Information, ui::Buttons::OkCancel);
        return false;
    }
    const QString programa = Funciones::CarpetaPrograma() + QStringLiteral("/Renvo");
    const QStringList args = ArgumentosActualizador(Sesion::gServidor, ingreso.usuario, ingreso.clave, ingreso.conexion);
    const bool started = lanzador() ? lanzador()(programa, args) : QProcess::startDetached(programa, args);
    // A newer version ends the program whether or not the updater could start; say so when it could not.
    if (!started) Funciones::MostrarError(QStringLiteral("No se pudo iniciar el actualizador: ") + programa);
    return false;
}

}  // namespace General

namespace Funciones {

bool VerificarVersion(const QString& idModulo, const QString& version)
{
    QTimer& timer = zCommon::timerVersion();
    static bool conectado = false;
    // Connected a single time, since each further connection would add one more check per tick.
    // Ticks use the session's module and version, whatever arguments the first call had.
    if (!conectado) {
        conectado = true;
        QObject::connect(&timer, &QTimer::timeout, [] { VerificarVersion(); });
    }
    // Stopping keeps interval() as it was, which the retry below relies on: after an interval of
    // 300000 a failed check is repeated in five minutes.
    timer.stop();
    QString error;
    // With no row, or an interval that is not positive, the timer stays stopped and the watch ends
    // until someone calls this again.
    int intervalo = -1;
    try {
        // Its own connection, so a tick never disturbs a statement a window is reading.
        db::Connection propia;
        propia.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion), db::Cursor::Client, 15);
        const db::RecordSet rs = propia.execute(db::Statement::procedure(QStringLiteral("xopGetVersion"))
                                                    .text(QStringLiteral("IdModulo"), idModulo)
                                                    .text(QStringLiteral("Version"), version));
        if (!rs.eof()) {
            error = rs.text(QStringLiteral("Error"));
            intervalo = int(rs.field(QStringLiteral("Timer")).toInt());
        }
    } catch (const db::Error&) {
        // Unreachable now: keep watching at the last interval (a minute before the first answer).
        timer.start(timer.interval() > 0 ? timer.interval() : 60000);
        return true;
    }
    if (!error.isEmpty()) {
        MostrarError(error);
        shell::TerminarPrograma();
        return false;
    }
    if (intervalo > 0) {
        timer.setInterval(intervalo);
        timer.start();
    }
    return true;
}

bool VerificarVersion()
{
    return VerificarVersion(Sesion::gIdModulo, Sesion::gVersion);
}

}  // namespace Funciones

namespace shell {

namespace {
std::function<void()>& terminacion()
{
    static std::function<void()> t;
    return t;
}
}  // namespace

void FijarTerminacion(std::function<void()> t) { terminacion() = std::move(t); }

void TerminarPrograma()
{
    // Stopped before the hook or the exit, so no version check starts while the program is ending.
    zCommon::timerVersion().stop();
    // A hook that has been set replaces the normal exit; it does not run in addition to it.
    if (terminacion()) {
        terminacion()();
        return;
    }
    QCoreApplication::exit(0);
}

}  // namespace shell
