/*
 * Invalidates an El Salvador document with the tax authority. A fresh invalidation builds the
 * event from a database row, signs it, logs in and sends it, storing its progress in numbered
 * guardar steps: 8 the event, 9 the signer's answer, 10 the request, then 12 when it was processed
 * or 11 when it was refused. A request left without an answer stores neither 11 nor 12; when the
 * row is marked Pendiente, the authority is asked about the document before anything is sent.
 * InvalidarDTE returns -1 when the invalidation is done or there is nothing to invalidate, 0
 * otherwise.
 */
#include "edocs/sv/felsv.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "edocs/fel/fila.h"
#include "edocs/sv/intercambiosv.h"
#include "edocs/sv/solicitudessv.h"
#include "shell/conexion.h"
#include "ui/messages.h"

namespace FelSV {

using namespace intercambio;

namespace {

// Throws ErrorDTE when IVA is not a number or when the event's id or either date is missing.
// InvalidarDTE catches it before step 8, so no incomplete event is stored or signed.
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
    // The signed event is read back from the database instead of being passed in, so a fresh
    // invalidation and the resend of a pending one share this code.
    db::RecordSet rs;
    if (!Funciones::Consultar(leer(23).text(QStringLiteral("Serie"), k.serie).integer(QStringLiteral("Numero"), k.numero).text(QStringLiteral("TipoDte"), k.tipo), rs)
        || rs.eof())
        return 0;
    const fel::Fila f = fel::Fila::desde(rs);
    // The column holds a JSON object; the signed event is its member body.
    const QString firmado = sv::TextoDe(sv::LeerJson(f.texto(QStringLiteral("JSonAnulaFirmado")).toUtf8()), "body");
    const QByteArray pedido = sv::SolicitudAnulacion(a.ambiente, f.fechaHora(QStringLiteral("Fecha")), firmado);
    // Stored before sending, so that a break during the exchange still leaves a record of a
    // request that may have reached the authority.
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
    // No usable verdict: the call failed, the body did not read as JSON or it names no estado. The
    // event may have taken effect all the same, so step 11 must not be stored as if it had been
    // refused; the user is told and the attempt is logged.
    if (!r.ok() || !leida.json || leida.estado.isEmpty()) {
        const QString texto = QStringLiteral("No se obtuvo respuesta del servicio de invalidacion (%1); el documento se consultara antes de "
                                             "enviarla de nuevo")
                                  .arg(detalle(r, leida));
        Funciones::MostrarError(texto);
        bitacora(k, QStringLiteral("11"), QStringLiteral("sin respuesta"), texto, QString(), r.ok() ? visible(r.cuerpo) : r.error, false);
        return 0;
    }
    depurar(f.texto(QStringLiteral("IdDocumento")), pedido, r.cuerpo);
    // A clear refusal: the whole answer is kept together with its estado.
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
    // No row, or Firmada 0, means there is nothing to invalidate at the authority; the caller gets
    // the same -1 as after a success.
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
        // Invalidado means the unanswered request did work, so only step 12 is still to be stored.
        // Aceptado means the document still stands, so the stored event is sent again without
        // being built or signed anew.
        switch (consultar(k, a, token, f, &cuerpo, &leida)) {
        case Consulta::Invalidado:
            // The invalidation's own seal is preferred; the reception seal stands in when that one
            // is empty.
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
        // The document's state is still unknown, so nothing is sent: a resend could repeat an
        // event that already took effect.
        case Consulta::Falla:
            return 0;
        }
        return 0;
    }

    fel::Fila datos;
    // The event's row has three sources: a blank type reads statement 22 by series and number,
    // "07" and "14" read statement 32 by type and number without the series, and other types run
    // the first query again.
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
    // Must come before enviarAnulacion, which takes the signed event from the database.
    ejecutar(guardar(9, k).text(QStringLiteral("jsonDTE"), f.respuesta));

    const QString token = autenticar(k, a);
    // Without a token the call ends with the event signed and stored but step 10 not reached, so
    // no request has gone out.
    if (token.isEmpty()) return 0;
    return enviarAnulacion(k, a, token);
}

}  // namespace FelSV
