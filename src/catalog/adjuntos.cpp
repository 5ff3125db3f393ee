/*
 * Uploads documents to an FTP store under names built from a number the database gives.
 * SubirDocumento leads: it checks the folder, builds the connection data, reads the password,
 * takes the number and sends, and a failure at one step keeps the later ones from running. The
 * Cuenta functions supply a user and the name of the password's setting, not the password itself.
 * SubirDocumento does not call RevisarArchivo, so a caller that wants the file checked runs it
 * first. The certificate file and the time-outs are shared by the whole process.
 */
#include "catalog/adjuntos.h"

#include "base/ini.h"
#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QProgressBar>

namespace Adjuntos {

namespace {

www::TiemposFtp gTiempos;
QString gCertificados;

// The number of a document kind, from the central database or the main one.
bool TomarCorrelativo(const QString& tipo, bool central, qint64& numero)
{
    // The central number comes over a connection opened for this call and closed on return; the
    // other goes through the application's usual query function. A number of 0 or less counts as
    // failure.
    const auto st = db::Statement::procedure(QStringLiteral("xopGetCorrelativo")).text(QStringLiteral("Tipo"), tipo);
    db::RecordSet rs;
    if (central) {
        Funciones::Conexion cn(Sesion::gCadenaConexionCentral, QString(), 30, true);
        if (!cn || !cn.Consultar(st, rs)) return false;
    } else if (!Funciones::Consultar(st, rs)) {
        return false;
    }
    if (rs.eof()) return false;
    numero = rs.field(QStringLiteral("Correlativo")).toInt();
    return numero > 0;
}

// The password through the secrets procedure, which answers a live session only.
QString LeerClave(const QString& parametro)
{
    db::RecordSet rs;
    // A failed call, a missing row and an empty value all come back as empty text, which
    // SubirDocumento takes as "no password configured".
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), parametro), rs))
        return QString();
    return rs.eof() ? QString() : rs.field(QStringLiteral("Valor")).toString();
}

}  // namespace

CuentaStore CuentaCertificados() { return {QStringLiteral("certis"), QStringLiteral("ClaveFtpCertis")}; }
CuentaStore CuentaArticulos() { return {QStringLiteral("ftpArticulos"), QStringLiteral("ClaveFtpDocumentos")}; }
// The agency is read at each call, so the session must have set it before the account is asked
// for.
CuentaStore CuentaPedidos() { return {Sesion::gIdAgencia + QStringLiteral("ftpPedidos"), QStringLiteral("ClaveFtpDocumentos")}; }
CuentaStore CuentaPrecursores() { return {QStringLiteral("ftpPrecursores"), QStringLiteral("ClaveFtpDocumentos")}; }

QString NombreRemoto(qint64 numero, const QString& rutaLocal)
{
    // This takes four characters, not the extension: "foto.jpeg" with 1534 gives "1534jpeg", and
    // the short path "a/b" with 7 gives "7ab" once its separator is removed.
    QString cola = rutaLocal.right(4);
    // Four characters of a path can hold a separator; the stored name never does.
    cola.remove(QLatin1Char('/'));
    cola.remove(QLatin1Char('\\'));
    return QString::number(numero) + cola;
}

bool CarpetaValida(const QString& carpeta)
{
    // The blanks are trimmed only to test for emptiness; a name with outer blanks passes
    // unchanged. ".." is refused anywhere, so "a..b" fails too.
    return !carpeta.trimmed().isEmpty() && !carpeta.contains(QLatin1Char('/')) && !carpeta.contains(QLatin1Char('\\'))
           && !carpeta.contains(QLatin1String("..")) && carpeta != QLatin1String(".");
}

bool RevisarArchivo(const QString& ruta, bool conLimite)
{
    if (ruta.trimmed().isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe seleccionar un archivo"));
        return false;
    }
    const QFileInfo fi(ruta);
    // A folder fails this test as well, not just a path that does not exist.
    if (!fi.isFile()) {
        Funciones::MostrarError(QStringLiteral("El archivo seleccionado no existe"));
        return false;
    }
    // A file of exactly kMaximoBytes still passes. conLimite set to false lifts this test alone.
    if (conLimite && fi.size() > kMaximoBytes) {
        Funciones::MostrarError(QStringLiteral("No puede cargar archivos de mas de 2MB, Restructure su archivo"));
        return false;
    }
    return true;
}

bool UsaCentral()
{
    return Funciones::UsaServidorCentral();
}

bool SubirDocumento(www::ClienteFtp& ftp, Subida& subida, QString& nombre, QProgressBar* progreso)
{
    if (!CarpetaValida(subida.carpeta)) {
        Funciones::MostrarError(QStringLiteral("El nombre de la carpeta del documento no es valido: ") + subida.carpeta);
        return false;
    }
    www::CuentaFtp cuenta;
    // XFTP names the host; "host:port" reaches a store on another port (the demo's simulator).
    cuenta.host = Sesion::gXFtp.trimmed();
    const int dos = cuenta.host.lastIndexOf(QLatin1Char(':'));
    bool esPuerto = false;
    const int puerto = dos > 0 ? cuenta.host.mid(dos + 1).toInt(&esPuerto) : 0;
    // "almacen:2121" splits into host "almacen" and port 2121. When the tail is not a number from
    // 1 to 65535, or the host holds a "]" as a bracketed IPv6 address does, the text stays whole
    // and the account keeps its default port.
    if (esPuerto && puerto > 0 && puerto < 65536 && !cuenta.host.contains(QLatin1Char(']'))) {
        cuenta.puerto = puerto;
        cuenta.host.truncate(dos);
    }
    cuenta.usuario = subida.cuenta.usuario;
    // Only a capital "S" turns this on; other text leaves it off.
    cuenta.soloTls = Funciones::LeerParametro(QStringLiteral("FtpSoloTLS")) == QLatin1String("S");
    cuenta.certificados = !gCertificados.isEmpty()
                              ? gCertificados
                              : Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("FTP"), QStringLiteral("Certificados"), QString());
    cuenta.clave = LeerClave(subida.cuenta.parametroClave);
    if (cuenta.clave.isEmpty()) {
        Funciones::MostrarError(QStringLiteral("No esta configurada la clave del almacen de documentos (") + subida.cuenta.parametroClave
                                + QLatin1Char(')'));
        return false;
    }
    // Asked for after the folder and password checks, so a refusal there uses up no number. The
    // result is stored in subida.numero, and a second call with the same tipoCorrelativo asks for
    // another.
    if (!subida.tipoCorrelativo.isEmpty() && !TomarCorrelativo(subida.tipoCorrelativo, subida.central, subida.numero))
        return false;
    nombre = subida.nombreRemoto.isEmpty() ? NombreRemoto(subida.numero, subida.rutaLocal) : subida.nombreRemoto;
    if (progreso) progreso->setValue(0);
    // The bar is repainted directly because the caller's event loop does not get to run until
    // subir returns.
    const auto r = ftp.subir(cuenta, subida.carpeta, subida.rutaLocal, nombre, [progreso](int pct) {
        if (progreso) {
            progreso->setValue(pct);
            progreso->repaint();
        }
    });
    // The password has no use after the transfer, so it is overwritten before the result is
    // handled, on success and failure alike.
    cuenta.clave.fill(QLatin1Char('\0'));
    switch (r) {
    case www::ResultadoFtp::Enviado:
        return true;
    case www::ResultadoFtp::SinConexion:
        Funciones::MostrarError(QStringLiteral("Error al conectarse a:") + cuenta.host + QStringLiteral("'. Description: ") + ftp.error());
        return false;
    case www::ResultadoFtp::Fallido:
        Funciones::MostrarError(ftp.error());
        return false;
    }
    return false;
}

void FijarCertificadosFtp(const QString& archivo) { gCertificados = archivo; }
void FijarTiemposFtp(const www::TiemposFtp& t) { gTiempos = t; }
www::TiemposFtp TiemposFtp() { return gTiempos; }

}  // namespace Adjuntos
