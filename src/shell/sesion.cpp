/*
 * Fills the Sesion globals from the company row, the parameters and the ini file, and opens and
 * closes the sessions held on the main and central databases. CargarSesion must run before
 * AbrirSesionCentral, since it builds the central connection text and the agency codes that
 * UsaServidorCentral compares. Session keys are kept per server, apart from the main one, and
 * CerrarSesion ends both sessions before dropping the main key.
 */
#include "shell/sesion.h"

#include "base/ini.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/llamadas.h"
#include "shell/zcommon.h"
#include "ui/messages.h"

#include <QPixmap>

namespace Funciones {

QString LeerParametro(const QString& parametro)
{
    // Through a procedure: Parametros also keeps the certifier's and the services' accounts, which only a
    // session may read.
    return shell::LeerParametro(shell::Llamadas::Reales(), parametro);
}

bool ExisteParametro(const QString& parametro)
{
    db::RecordSet rs;
    if (!Consultar(db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), parametro), rs))
        return false;
    // False covers a failed read as well as a missing parameter, so callers cannot tell the two
    // apart.
    return !rs.eof() && rs.field(QStringLiteral("Existe")).toInt() == 1;
}

void CargarCredencialesFEL()
{
    Sesion::gFelUsuario1 = LeerParametro(QStringLiteral("FelUsuario1"));
    Sesion::gFelUsuario2 = LeerParametro(QStringLiteral("FelUsuario2"));
    Sesion::gFelPassword1 = LeerParametro(QStringLiteral("FelPassword1"));
    Sesion::gFelPassword2 = LeerParametro(QStringLiteral("FelPassword2"));
    Sesion::gFelMail1 = LeerParametro(QStringLiteral("FelMail1"));
    Sesion::gCorpNit = LeerParametro(QStringLiteral("corpNIT"));
    // Unlike the values above, this one comes from the workstation's ini file, so gRutaIni must be
    // set first. An absent or non-numeric entry gives 0.
    Sesion::gFelDebug = LeerIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("0")).toInt();
}

bool CargarSesion()
{
    using namespace Sesion;
    Conexion cn;
    if (!cn) return false;
    db::RecordSet rs;
    if (!cn.Consultar(db::Statement::sql(QStringLiteral("SELECT * FROM sysdata LIMIT 1")), rs)) return false;
    // The login relies on the company row and its required columns: refuse clearly rather than run half-set.
    static const char* required[] = {"eServicio", "NOMCORP", "IVA", "MONEDA_VENTA", "LOGO_INDEX"};
    QStringList missing;
    if (rs.eof()) {
        missing << QStringLiteral("SYSDATA");
    } else {
        // Collects every missing name so that one message lists them all. A null counts as
        // missing, but an empty text or a zero passes.
        for (const char* c : required)
            if (!rs.hasColumn(QLatin1String(c)) || rs.field(QLatin1String(c)).isNull()) missing << QLatin1String(c);
    }
    if (!missing.isEmpty()) {
        MostrarError(QStringLiteral("LA CONFIGURACION DE LA EMPRESA ESTA INCOMPLETA: ") + missing.join(QStringLiteral(", ")));
        return false;
    }
    // Columns outside the required list may be absent from the table; they read as an empty text
    // instead of stopping the login.
    auto text = [&](const char* c) { return rs.hasColumn(QLatin1String(c)) ? rs.field(QLatin1String(c)).toString() : QString(); };
    gEServicio = text("eServicio");
    gNomCorp = text("NOMCORP");
    gIva = rs.field(QStringLiteral("IVA")).toDecimal();
    // The percentage becomes a multiplier. Dividing by 100 moves the point two places, so two more
    // decimals than the rate has keep the result exact: 12.5 has one decimal, is divided with
    // three to 0.125, and gives 1.125.
    gFactorIva = base::Decimal(1) + gIva.dividido(100, gIva.escala() + 2);
    gMonedaVenta = text("MONEDA_VENTA");
    gLogoIndex = int(rs.field(QStringLiteral("LOGO_INDEX")).toInt());
    gIdAgencia = text("IdAgencia");
    gDir1 = text("DIR1");
    gDir2 = text("DIR2");
    gTel = text("TEL");
    gFax = text("FAX");
    gWeb = text("WEB");
    gIdCentral = text("IdCentral");
    gXHttp = text("XHTTP");
    gXFtp = text("XFTP");
    gContaFormatoCuentas = text("ContaFormatoCuentas");
    gFMode = text("fMode");
    // Also optional: without the column the installation is 0.
    gIdInstalacion = rs.hasColumn(QStringLiteral("IdCliente")) ? int(rs.field(QStringLiteral("IdCliente")).toInt()) : 0;
    gMailEmpresa = text("mail");
    gNitEmpresa = text("nit");
    if (rs.hasColumn(QStringLiteral("LOGO")) && !rs.field(QStringLiteral("LOGO")).isNull()) {
        QPixmap logo;
        // A picture that cannot be decoded is ignored and the LOGO_INDEX read above stands. One
        // that loads goes into the shared icon list under 27, and gLogoIndex is pointed at it.
        if (logo.loadFromData(rs.field(QStringLiteral("LOGO")).toBytes())) {
            zCommon::ListaDeIconos().insert(27, zCommon::Icono{QStringLiteral("OX"), logo});
            gLogoIndex = 27;
        }
    }
    // The central installation: same login, the server SYSDATA names; no password in the text.
    db::ConnectionInfo central = db::ConnectionInfo::fromText(gCadenaConexion);
    // The central text starts as a copy of the main connection, and only host, port and catalog
    // change. The host is replaced even by an empty one, because UsaServidorCentral reads an empty
    // host as no central; the port is taken only along with a host.
    const db::ConnectionInfo named = db::ConnectionInfo::fromServer(text("ConCentral"), QStringLiteral("MoravelOne"));
    central.host = named.host;
    if (!named.host.isEmpty()) central.port = named.port;
    central.catalog = QStringLiteral("MoravelOne");
    gCadenaConexionCentral = central.toText();
    gSqlUsuarios = db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("C"));
    cn.Ejecutar(db::Statement::procedure(QStringLiteral("xopSetUltimoIngreso")));
    return true;
}

bool AbrirSesionCentral(const QString& usuario, const QString& clave)
{
    // With no separate central to log into there is nothing to open, which counts as success.
    if (!UsaServidorCentral()) return true;
    const db::ConnectionInfo central = db::ConnectionInfo::fromText(Sesion::gCadenaConexionCentral);
    // Until the central opens a session of its own, no key is stated there: the main one stays home.
    db::setSessionKeyFor(central, QString());
    try {
        db::Connection c;
        c.open(central, db::Cursor::Client, 10);
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), usuario)
                                               .text(QStringLiteral("Contrasena"), clave)
                                               .text(QStringLiteral("Modulo"), Sesion::gIdModulo));
        // Three answers refuse the login: no row, a row carrying a message text, and a row without
        // a session key. The central's key then stays blank, as it does after a database error.
        if (rs.eof() || !db::leerRespuesta(rs).texto.isEmpty() || rs.text(QStringLiteral("Sesion")).isEmpty()) return false;
        db::setSessionKeyFor(central, rs.text(QStringLiteral("Sesion")));
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

bool UsaServidorCentral()
{
    // Without a central server named (SYSDATA.ConCentral) there is no other database to go to.
    return Sesion::gIdAgencia != Sesion::gIdCentral && !db::ConnectionInfo::fromText(Sesion::gCadenaConexionCentral).host.isEmpty();
}

void CerrarSesion() noexcept
{
    // The central's session ends first; a central out of reach lets it expire by itself.
    if (!Sesion::gCadenaConexionCentral.isEmpty()) {
        const db::ConnectionInfo central = db::ConnectionInfo::fromText(Sesion::gCadenaConexionCentral);
        // A blank key means no central session was opened, so the connection attempt and its wait
        // are skipped.
        if (!db::sessionKeyFor(central).isEmpty()) {
            try {
                db::Connection c;
                c.open(central, db::Cursor::Client, 5);
                c.execute(db::Statement::procedure(QStringLiteral("xopCerrarSesion")));
            } catch (const db::Error&) {
            }
        }
    }
    // Must follow the central's closing call, which needs the key stored for that server.
    db::clearSessionKeys();
    // Without a main key or a connection text no session can be closed on the server; the key is
    // blanked all the same.
    if (db::sessionKey().isEmpty() || Sesion::gCadenaConexion.isEmpty()) {
        db::setSessionKey(QString());
        return;
    }
    // The program is ending: a server out of reach leaves the session to expire by itself.
    try {
        db::Connection c;
        c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion), db::Cursor::Client, 5);
        c.execute(db::Statement::procedure(QStringLiteral("xopCerrarSesion")));
    } catch (const db::Error&) {
    }
    // Reached whether or not the server answered, so the key never outlives this call.
    db::setSessionKey(QString());
}

}  // namespace Funciones
