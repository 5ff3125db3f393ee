#include "edocs/sv/felsv.h"

#include "base/sesion.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "edocs/fel/fila.h"
#include "edocs/sv/documentodte.h"
#include "edocs/sv/solicitudessv.h"
#include "platform/clientehttp.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zjson.h"
#include "ui/messages.h"

namespace FelSV {

namespace {

const QString kProcesado = QStringLiteral("PROCESADO");
const QString kAgente = QStringLiteral("Moravel");

void punto(const char* nombre)
{
    if (gPuntoDeControl) gPuntoDeControl(nombre);
}

struct Clave {
    QString serie;
    int numero = 0;
    QString tipo;
};

db::Statement leer(int selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetFESalvador"), selector);
}

db::Statement guardar(int selector, const Clave& k)
{
    return db::Statement::opcion(QStringLiteral("xopSetFESalvador"), selector)
        .text(QStringLiteral("TipoDTE"), k.tipo)
        .text(QStringLiteral("Serie"), k.serie)
        .integer(QStringLiteral("Numero"), k.numero);
}

// Runs a store; the database's refusal, if any, is shown.
void ejecutar(db::Statement s)
{
    s.text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    Funciones::Grabar(s);
}

// An exchange that stores nothing of the document, in the exchange log (texts already masked).
void bitacora(const Clave& k, const QString& paso, const QString& resultado, const QString& descripcion, const QString& solicitud,
              const QString& respuesta, bool liberar)
{
    ejecutar(db::Statement::procedure(QStringLiteral("xopSetFESVBitacora"))
                 .text(QStringLiteral("TipoDTE"), k.tipo)
                 .text(QStringLiteral("Serie"), k.serie)
                 .integer(QStringLiteral("Numero"), k.numero)
                 .text(QStringLiteral("Paso"), paso)
                 .text(QStringLiteral("Resultado"), resultado)
                 .text(QStringLiteral("Descripcion"), descripcion)
                 .text(QStringLiteral("Solicitud"), solicitud)
                 .text(QStringLiteral("Respuesta"), respuesta)
                 .integer(QStringLiteral("Liberar"), liberar ? 1 : 0));
}

QString visible(const QByteArray& cuerpo)
{
    return QString::fromUtf8(sv::OcultarMiembros(cuerpo));
}

// The text for the user of an exchange that brought no answer of the service's own.
QString detalle(const www::RespuestaHttp& r, const sv::RespuestaSV& leida)
{
    if (r.resultado != www::ResultadoHttp::Respuesta) return r.error;
    if (!leida.json) return QStringLiteral("respuesta no valida");
    if (!leida.status.isEmpty()) return leida.mensaje.isEmpty() ? leida.status : leida.status + QStringLiteral(": ") + leida.mensaje;
    return QStringLiteral("respuesta sin estado");
}

struct Ajustes {
    QString firmador, ambiente, usuario, password, token, recepcion, anulacion, consulta;
};

Ajustes ajustes()
{
    Ajustes a;
    a.firmador = Funciones::LeerParametro(QStringLiteral("FESVFirmador")).trimmed();
    a.ambiente = Funciones::LeerParametro(QStringLiteral("FESVAmbiente")).trimmed();
    a.usuario = Funciones::LeerParametro(QStringLiteral("FESVUsuario")).trimmed();
    a.password = Funciones::LeerParametro(QStringLiteral("FESVPassword"));
    a.token = Funciones::LeerParametro(QStringLiteral("FESVToken")).trimmed();
    a.recepcion = Funciones::LeerParametro(QStringLiteral("FESVRecepcion")).trimmed();
    a.anulacion = Funciones::LeerParametro(QStringLiteral("FESVAnulacion")).trimmed();
    a.consulta = Funciones::LeerParametro(QStringLiteral("FESVConsulta")).trimmed();
    return a;
}

// The signing of a document or an event: the signed text, or "" after the message (the failure is
// logged; the caller stores what it must).
struct Firma {
    QString firmado;
    QString respuesta;   // the signer's whole answer, stored as the signed document
    QString falla;       // what the user was told, for the store of a failed signing
};

Firma firmar(const Clave& k, const Ajustes& a, const sv::Json& documento, const QString& paso)
{
    www::ClienteHttp cliente;
    const QByteArray pedido = sv::SolicitudFirma(a.usuario, a.password, documento);
    const www::RespuestaHttp r = cliente.post(a.firmador, pedido);
    punto("firma-respondida");
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);
    Firma f;
    if (r.ok() && leida.firmaValida()) {
        f.firmado = leida.firmado;
        f.respuesta = QString::fromUtf8(r.cuerpo);
        return f;
    }
    if (r.resultado != www::ResultadoHttp::Respuesta)
        f.falla = r.error;
    else if (leida.status.isEmpty())
        f.falla = QStringLiteral("El firmador no devolvio un documento firmado (respuesta no valida)");
    else
        f.falla = QStringLiteral("El firmador no firmo el documento: ") + (leida.mensaje.isEmpty() ? leida.status : leida.mensaje);
    Funciones::MostrarError(f.falla);
    bitacora(k, paso, QStringLiteral("sin firma"), f.falla, cliente.solicitudParaMostrar(sv::OcultarMiembros(pedido)), visible(r.cuerpo),
             false);
    return f;
}

// The authority's token, or "" after the message (logged; the claim ends).
QString autenticar(const Clave& k, const Ajustes& a)
{
    www::ClienteHttp cliente;
    cliente.agregarCabecera(QStringLiteral("User-Agent"), kAgente);
    const www::RespuestaHttp r = cliente.post(a.token, QByteArray());
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);
    const QString solicitud = QStringLiteral("POST ") + sv::OcultarCredenciales(a.token) + QStringLiteral("\nUser-Agent: ") + kAgente;
    if (r.ok() && leida.autenticado()) {
        bitacora(k, QStringLiteral("auth"), QStringLiteral("OK"), QStringLiteral("Autenticado"), solicitud, visible(r.cuerpo), false);
        return leida.token;
    }
    const QString texto = QStringLiteral("No se logro autenticacion con el servicio de recepcion (%1)").arg(detalle(r, leida));
    Funciones::MostrarError(texto);
    bitacora(k, QStringLiteral("auth"), QStringLiteral("rechazado"), texto, solicitud, visible(r.cuerpo), true);
    return {};
}

www::RespuestaHttp enviar(const QString& url, const QByteArray& cuerpo, const QString& token, QString* solicitud = nullptr)
{
    www::ClienteHttp cliente;
    cliente.agregarCabecera(QStringLiteral("Authorization"), token);
    cliente.agregarCabecera(QStringLiteral("User-Agent"), kAgente);
    const www::RespuestaHttp r = cliente.post(url, cuerpo);
    if (solicitud) *solicitud = cliente.solicitudParaMostrar();
    return r;
}

// What the authority says of a document it may have received.
enum class Consulta { Aceptado, Desconocido, Invalidado, Falla };

struct Firmado {
    bool leido = false;
    QString firmado, tipo, idDocumento;
    QDateTime fecha;
};

Firmado documentoFirmado(const Clave& k)
{
    Firmado f;
    db::RecordSet rs;
    if (!Funciones::Consultar(leer(8).text(QStringLiteral("Serie"), k.serie).integer(QStringLiteral("Numero"), k.numero).text(QStringLiteral("TipoDte"), k.tipo), rs)
        || rs.eof())
        return f;
    const fel::Fila fila = fel::Fila::desde(rs);
    f.leido = true;
    f.firmado = sv::TextoDe(sv::LeerJson(fila.texto(QStringLiteral("JSonFirmado")).toUtf8()), "body");
    f.tipo = fila.texto(QStringLiteral("Tipo"));
    f.idDocumento = fila.texto(QStringLiteral("IdDocumento"));
    f.fecha = fila.fechaHora(QStringLiteral("Fecha"));
    return f;
}

Consulta consultar(const Clave& k, const Ajustes& a, const QString& token, const Firmado& f, QByteArray* cuerpo, sv::RespuestaSV* leida)
{
    QString solicitud;
    const www::RespuestaHttp r = enviar(a.consulta, sv::SolicitudConsulta(a.usuario, f.tipo, f.idDocumento), token, &solicitud);
    *leida = sv::LeerRespuesta(r.cuerpo);
    *cuerpo = r.cuerpo;
    const QString estado = leida->estado;
    Consulta c = Consulta::Falla;
    if (r.ok() && leida->json) {
        if (estado == kProcesado && !leida->selloRecibido.isEmpty())
            c = Consulta::Aceptado;
        else if (estado == QLatin1String("INVALIDADO") && !leida->selloRecibido.isEmpty())
            c = Consulta::Invalidado;
        else if (estado == QLatin1String("NO ENCONTRADO") || estado == QLatin1String("RECHAZADO"))
            c = Consulta::Desconocido;
    }
    QString texto = QStringLiteral("Consulta por codigo de generacion");
    if (c == Consulta::Falla) {
        texto = QStringLiteral("No se logro consultar el documento en el servicio de recepcion (%1)").arg(detalle(r, *leida));
        Funciones::MostrarError(texto);
    }
    bitacora(k, QStringLiteral("consulta"), c == Consulta::Falla ? QStringLiteral("sin respuesta") : estado, texto, solicitud,
             r.ok() ? visible(r.cuerpo) : r.error, c == Consulta::Falla);
    return c;
}

void depurar(const QString& referencia, const QByteArray& enviado, const QByteArray& recibido)
{
    zJSON::instancia()->mostrarDocumento(referencia, QString(), QString::fromUtf8(sv::OcultarMiembrosLegible(enviado)),
                                         QString::fromUtf8(sv::OcultarMiembrosLegible(recibido)), 2);
}

short transmitir(const Clave& k, bool pendiente)
{
    const Ajustes a = ajustes();
    const QString token = autenticar(k, a);
    if (token.isEmpty()) return 0;

    const Firmado f = documentoFirmado(k);
    if (!f.leido) return 0;

    const auto aceptar = [&](const QByteArray& cuerpo, const sv::RespuestaSV& leida) {
        GuardarDTE(3, k.serie, k.numero, k.tipo, kProcesado, QString::fromUtf8(cuerpo), QString(), leida.selloRecibido);
        return short(-1);
    };
    // A request went out and its answer was never stored: the authority may have it already.
    if (pendiente) {
        QByteArray cuerpo;
        sv::RespuestaSV leida;
        const Consulta c = consultar(k, a, token, f, &cuerpo, &leida);
        if (c == Consulta::Aceptado || c == Consulta::Invalidado) return aceptar(cuerpo, leida);
        if (c == Consulta::Falla) return 0;
    }

    const QByteArray pedido = sv::SolicitudRecepcion(a.ambiente, f.fecha, k.tipo, f.tipo, f.firmado, f.idDocumento);
    GuardarDTE(4, k.serie, k.numero, k.tipo, QString::fromUtf8(pedido), QString(), QString(), QString());
    punto("guardado-4");
    const www::RespuestaHttp r = enviar(a.recepcion, pedido, token);
    punto("recepcion-respondida");
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);

    if (r.ok() && leida.procesado()) return aceptar(r.cuerpo, leida);
    if (r.ok() && leida.duplicado()) {
        // Received before (an answer lost on the way): its seal comes from the consult.
        QByteArray cuerpo;
        sv::RespuestaSV consulta;
        const Consulta c = consultar(k, a, token, f, &cuerpo, &consulta);
        if (c == Consulta::Aceptado || c == Consulta::Invalidado) return aceptar(cuerpo, consulta);
        if (c == Consulta::Desconocido) {
            const QString texto = QStringLiteral("El servicio de recepcion indica que el documento ya fue recibido y la consulta no lo encuentra");
            Funciones::MostrarError(texto);
            bitacora(k, QStringLiteral("3"), QStringLiteral("duplicado"), texto, QString(), visible(r.cuerpo), true);
        }
        return 0;
    }
    if (!r.ok() || !leida.json || leida.estado.isEmpty()) {
        // Not the authority's answer: the document may or may not be received. The stored request stays
        // without answer, so the next call asks the authority before it sends anything.
        const QString texto = QStringLiteral("No se obtuvo respuesta del servicio de recepcion (%1); el documento se consultara antes de "
                                             "enviarlo de nuevo")
                                  .arg(detalle(r, leida));
        Funciones::MostrarError(texto);
        bitacora(k, QStringLiteral("3"), QStringLiteral("sin respuesta"), texto, QString(), r.ok() ? visible(r.cuerpo) : r.error, true);
        return 0;
    }
    depurar(f.idDocumento, pedido, r.cuerpo);
    GuardarDTE(3, k.serie, k.numero, k.tipo, leida.estado, QString::fromUtf8(r.cuerpo), QString(), QString());
    return 0;
}

struct Estado {
    bool leido = false;
    int fError = 0;
    QString error;
    bool pendiente = false;
};

Estado estado(const Clave& k)
{
    Estado e;
    db::RecordSet rs;
    if (!Funciones::Consultar(leer(5)
                                  .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                  .text(QStringLiteral("Serie"), k.serie)
                                  .integer(QStringLiteral("Numero"), k.numero)
                                  .text(QStringLiteral("TipoDTE"), k.tipo),
                              rs)
        || rs.eof())
        return e;
    e.leido = true;
    e.fError = int(rs.field(QStringLiteral("fError")).toInt());
    e.error = rs.text(QStringLiteral("Error"));
    e.pendiente = rs.hasColumn(QStringLiteral("Pendiente")) && rs.field(QStringLiteral("Pendiente")).toInt() == 1;
    return e;
}

QList<fel::Fila> filas(const db::Statement& s)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(s, rs)) throw sv::ErrorDTE(QString());
    QList<fel::Fila> l;
    for (; !rs.eof(); rs.next()) l << fel::Fila::desde(rs);
    return l;
}

}  // namespace

sv::Json GenerarDTE(const QString& serie, int numero, const QString& tipo)
{
    if (!sv::TipoConocido(tipo)) throw sv::ErrorDTE(QStringLiteral("Tipo de documento no valido: %1").arg(tipo));
    const auto clave = [&](int selector) {
        return leer(selector).text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero).text(QStringLiteral("TipoDTE"), tipo);
    };
    const auto items = [&](int selector) {
        return filas(leer(selector).text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero));
    };
    sv::DatosDTE d;
    d.tipo = tipo;
    d.ambiente = Funciones::LeerParametro(QStringLiteral("FESVAmbiente")).trimmed();
    QList<fel::Fila> encabezado;
    if (tipo == QLatin1String("05")) {
        encabezado = filas(clave(10));
        d.items = items(11);
    } else if (tipo == QLatin1String("04")) {
        encabezado = filas(clave(19));
        d.items = items(7);
    } else if (tipo == QLatin1String("07") || tipo == QLatin1String("14")) {
        encabezado = filas(leer(17).integer(QStringLiteral("Numero"), numero));
    } else {
        encabezado = filas(clave(6));
        d.items = items(7);
    }
    if (encabezado.isEmpty())
        throw sv::ErrorDTE(QStringLiteral("No se encontraron los datos del documento %1 %2-%3").arg(tipo, serie).arg(numero));
    d.encabezado = encabezado.first();
    return sv::ConstruirDTE(d);
}

void GuardarDTE(short paso, const QString& serie, int numero, const QString& tipo, const QString& general, const QString& respuesta,
                const QString& firmado, const QString& sello)
{
    const Clave k{serie, numero, tipo};
    switch (paso) {
    case 1:
        ejecutar(guardar(1, k).text(QStringLiteral("JSonRespuesta"), respuesta));
        break;
    case 2:
        ejecutar(guardar(2, k).text(QStringLiteral("JSonFirmado"), firmado));
        break;
    case 3:
        ejecutar(guardar(3, k)
                     .text(QStringLiteral("JSonRespuesta"), respuesta)
                     .text(QStringLiteral("Respuesta"), general)
                     .text(QStringLiteral("Recibido"), sello));
        break;
    case 4:
        ejecutar(guardar(4, k).text(QStringLiteral("JSonEnviado"), general));
        break;
    case 5:
        ejecutar(guardar(5, k).text(QStringLiteral("JSonDTE"), general));
        break;
    default:
        break;
    }
}

short FirmarEnviarDTE(const QString& serie, int numero, const QString& tipo)
{
    const Clave k{serie, numero, tipo};
    const Ajustes a = ajustes();
    const Estado e = estado(k);
    if (!e.leido) return 0;
    switch (e.fError) {
    case 1:
        Funciones::MostrarError(e.error);
        return 0;
    case 2: {
        sv::Json documento;
        try {
            documento = GenerarDTE(serie, numero, tipo);
        } catch (const sv::ErrorDTE& error) {
            if (!error.mensaje().isEmpty()) Funciones::MostrarError(error.mensaje());
            bitacora(k, QStringLiteral("5"), QStringLiteral("error"), error.mensaje(), QString(), QString(), true);
            return 0;
        }
        GuardarDTE(5, serie, numero, tipo, QString::fromUtf8(sv::TextoJson(documento)), QString(), QString(), QString());
        punto("guardado-5");
        // Nothing has gone to the authority yet: a signing that failed is simply tried again next time.
        const Firma f = firmar(k, a, documento, QStringLiteral("1"));
        if (f.firmado.isEmpty()) {
            GuardarDTE(1, serie, numero, tipo, QString(), f.falla, QString(), QString());
            return 0;
        }
        GuardarDTE(2, serie, numero, tipo, QString(), QString(), f.respuesta, QString());
        punto("guardado-2");
        return transmitir(k, false);
    }
    case 3:
        return transmitir(k, e.pendiente);
    case 4:
        return -1;
    default:
        return 0;
    }
}

short TransmitirDTE(const QString& serie, int numero, const QString& tipo)
{
    const Clave k{serie, numero, tipo};
    const Estado e = estado(k);
    if (!e.leido || e.fError != 3) return e.fError == 4 ? -1 : 0;
    return transmitir(k, e.pendiente);
}

namespace {

sv::DatosAnulacion datosAnulacion(const fel::Fila& f, const QString& ambiente)
{
    sv::DatosAnulacion d;
    d.ambiente = ambiente;
    d.idAnulacion = f.texto(QStringLiteral("IdAnulacion"));
    d.fechaAnulacion = f.fechaHora(QStringLiteral("FechaAnulacion"));
    d.emNit = f.texto(QStringLiteral("emNit"));
    d.emNombre = f.texto(QStringLiteral("emNombre"));
    d.tipoEstablecimiento = f.texto(QStringLiteral("FESVTipoEstablecimiento"));
    d.emNombreEstablecimiento = f.texto(QStringLiteral("emNombreEstablecimiento"));
    d.emTelefono = f.texto(QStringLiteral("emTelefono"));
    d.emCorreo = f.texto(QStringLiteral("emCorreo"));
    d.tipoDte = f.texto(QStringLiteral("FESVTipoDTE"));
    d.idDocumento = f.texto(QStringLiteral("IdDocumento"));
    d.recibido = f.texto(QStringLiteral("Recibido"));
    d.control = f.texto(QStringLiteral("Control"));
    d.fecha = f.fechaHora(QStringLiteral("Fecha"));
    const auto iva = base::Decimal::leer(f.texto(QStringLiteral("IVA")));
    if (!iva) throw sv::ErrorDTE(QStringLiteral("La columna IVA del documento no es un numero: %1").arg(f.texto(QStringLiteral("IVA"))));
    d.iva = *iva;
    d.reTipoDocumento = f.texto(QStringLiteral("reTipoDocumento"));
    d.reNumeroDocumento = f.texto(QStringLiteral("reNumeroDocumento"));
    d.reNombre = f.texto(QStringLiteral("reNombre"));
    d.reTelefono = f.texto(QStringLiteral("reTelefono"));
    d.reCorreo = f.texto(QStringLiteral("reCorreo"));
    d.usNombre = f.texto(QStringLiteral("usNombre"));
    d.usTipo = f.texto(QStringLiteral("usTipo"));
    d.usNumero = f.texto(QStringLiteral("usNumero"));
    if (d.idAnulacion.isEmpty() || !d.fechaAnulacion.isValid() || !d.fecha.isValid())
        throw sv::ErrorDTE(QStringLiteral("No se encontraron los datos de la invalidacion del documento"));
    return d;
}

// Sends the stored signed event and stores what the authority answers.
short enviarAnulacion(const Clave& k, const Ajustes& a, const QString& token)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(leer(23).text(QStringLiteral("Serie"), k.serie).integer(QStringLiteral("Numero"), k.numero).text(QStringLiteral("TipoDte"), k.tipo), rs)
        || rs.eof())
        return 0;
    const fel::Fila f = fel::Fila::desde(rs);
    const QString firmado = sv::TextoDe(sv::LeerJson(f.texto(QStringLiteral("JSonAnulaFirmado")).toUtf8()), "body");
    const QByteArray pedido = sv::SolicitudAnulacion(a.ambiente, f.fechaHora(QStringLiteral("Fecha")), firmado);
    ejecutar(guardar(10, k).text(QStringLiteral("jsonDTE"), QString::fromUtf8(pedido)));
    punto("guardado-10");
    const www::RespuestaHttp r = enviar(a.anulacion, pedido, token);
    punto("anulacion-respondida");
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);
    if (r.ok() && leida.procesado()) {
        ejecutar(guardar(12, k)
                     .text(QStringLiteral("jsonDTE"), QString::fromUtf8(r.cuerpo))
                     .text(QStringLiteral("Recibido"), leida.selloRecibido)
                     .text(QStringLiteral("Respuesta"), leida.estado));
        return -1;
    }
    if (!r.ok() || !leida.json || leida.estado.isEmpty()) {
        const QString texto = QStringLiteral("No se obtuvo respuesta del servicio de invalidacion (%1); el documento se consultara antes de "
                                             "enviarla de nuevo")
                                  .arg(detalle(r, leida));
        Funciones::MostrarError(texto);
        bitacora(k, QStringLiteral("11"), QStringLiteral("sin respuesta"), texto, QString(), r.ok() ? visible(r.cuerpo) : r.error, false);
        return 0;
    }
    depurar(f.texto(QStringLiteral("IdDocumento")), pedido, r.cuerpo);
    ejecutar(guardar(11, k).text(QStringLiteral("jsonDTE"), QString::fromUtf8(r.cuerpo)).text(QStringLiteral("Respuesta"), leida.estado));
    return 0;
}

}  // namespace

short InvalidarDTE(const QString& serie, int numero, const QString& tipo)
{
    const Clave k{serie, numero, tipo};
    db::RecordSet rs;
    const db::Statement firmada = leer(20)
                                      .text(QStringLiteral("Serie"), serie)
                                      .integer(QStringLiteral("Numero"), numero)
                                      .text(QStringLiteral("TipoDTE"), tipo)
                                      .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    if (!Funciones::Consultar(firmada, rs)) return 0;
    if (rs.eof() || rs.field(QStringLiteral("Firmada")).toInt() == 0) return -1;
    const bool pendiente = rs.field(QStringLiteral("Pendiente")).toInt() == 1;
    const Ajustes a = ajustes();

    if (pendiente) {
        // The last request went unanswered: ask after the document before sending the same event again.
        const QString token = autenticar(k, a);
        if (token.isEmpty()) return 0;
        const Firmado f = documentoFirmado(k);
        if (!f.leido) return 0;
        QByteArray cuerpo;
        sv::RespuestaSV leida;
        switch (consultar(k, a, token, f, &cuerpo, &leida)) {
        case Consulta::Invalidado:
            ejecutar(guardar(12, k)
                         .text(QStringLiteral("jsonDTE"), QString::fromUtf8(cuerpo))
                         .text(QStringLiteral("Recibido"), leida.selloInvalidacion.isEmpty() ? leida.selloRecibido : leida.selloInvalidacion)
                         .text(QStringLiteral("Respuesta"), leida.estado));
            return -1;
        case Consulta::Aceptado:
            return enviarAnulacion(k, a, token);
        case Consulta::Desconocido: {
            const QString texto = QStringLiteral("El servicio de recepcion no tiene el documento, no se puede invalidar");
            Funciones::MostrarError(texto);
            return 0;
        }
        case Consulta::Falla:
            return 0;
        }
        return 0;
    }

    fel::Fila datos;
    if (tipo.trimmed().isEmpty() || tipo == QLatin1String("07") || tipo == QLatin1String("14")) {
        const db::Statement s = tipo.trimmed().isEmpty() ? leer(22)
                                                               .text(QStringLiteral("Serie"), serie)
                                                               .integer(QStringLiteral("Numero"), numero)
                                                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                                         : leer(32)
                                                               .text(QStringLiteral("TipoDTE"), tipo)
                                                               .integer(QStringLiteral("Numero"), numero)
                                                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        if (!Funciones::Consultar(s, rs) || rs.eof()) return 0;
        datos = fel::Fila::desde(rs);
    } else {
        if (!Funciones::Consultar(firmada, rs) || rs.eof()) return 0;
        datos = fel::Fila::desde(rs);
    }
    sv::Json evento;
    try {
        evento = sv::EventoAnulacion(datosAnulacion(datos, a.ambiente));
    } catch (const sv::ErrorDTE& error) {
        Funciones::MostrarError(error.mensaje());
        return 0;
    }
    ejecutar(guardar(8, k).text(QStringLiteral("jsonDTE"), QString::fromUtf8(sv::TextoJson(evento))));
    const Firma f = firmar(k, a, evento, QStringLiteral("9"));
    if (f.firmado.isEmpty()) return 0;
    ejecutar(guardar(9, k).text(QStringLiteral("jsonDTE"), f.respuesta));

    const QString token = autenticar(k, a);
    if (token.isEmpty()) return 0;
    return enviarAnulacion(k, a, token);
}

}  // namespace FelSV
