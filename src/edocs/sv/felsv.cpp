/*
 * Takes one document from database rows to an accepted state, one stored step at a time. The entry
 * points read the stored state fError and act on it: 2 builds, signs and sends, 3 only sends, 4 is
 * already accepted, and 1 has a stored error that FirmarEnviarDTE shows. Each result is stored
 * under its step number before the next action, so a call that is cut short can be taken up again
 * from the database. The short results are -1 for accepted and 0 for anything else.
 */
#include "edocs/sv/felsv.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "edocs/fel/fila.h"
#include "edocs/sv/documentodte.h"
#include "edocs/sv/intercambiosv.h"
#include "edocs/sv/solicitudessv.h"
#include "platform/clientehttp.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/messages.h"

namespace FelSV {

using namespace intercambio;

namespace {

// Sends a document that is already signed. It takes only the key because the signed text is
// fetched through documentoFirmado; pendiente says that an earlier request may have arrived.
short transmitir(const Clave& k, bool pendiente)
{
    const Ajustes a = ajustes();
    const QString token = autenticar(k, a);
    if (token.isEmpty()) return 0;

    const Firmado f = documentoFirmado(k);
    if (!f.leido) return 0;

    // The one way to success, shared by a direct acceptance and both consults. It stores
    // kProcesado as the state even when the consult answered Invalidado, together with the seal
    // from the answer.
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
        // Without a usable consult it is unknown whether the authority has the document, so
        // nothing is sent. A result such as Desconocido goes on to a new request.
        if (c == Consulta::Falla) return 0;
    }

    const QByteArray pedido = sv::SolicitudRecepcion(a.ambiente, f.fecha, k.tipo, f.tipo, f.firmado, f.idDocumento);
    // Stored before it leaves: if the call dies while waiting, the request without an answer is
    // the trace that makes the next call consult first.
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
        // No step 3 is stored when the consult brings no seal, so the request stays unanswered.
        // Only this contradictory case is shown and logged here.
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
    // What gets this far is a real answer with a state that is neither acceptance nor duplicate.
    // It is stored with that state and an empty seal, which also closes the pending request.
    depurar(f.idDocumento, pedido, r.cuerpo);
    GuardarDTE(3, k.serie, k.numero, k.tipo, leida.estado, QString::fromUtf8(r.cuerpo), QString(), QString());
    return 0;
}

// The defaults describe a state that could not be read: fError 0 matches none of the states the
// callers act on.
struct Estado {
    bool leido = false;
    int fError = 0;
    QString error;
    bool pendiente = false;
};

// A failed query and a document without a row look the same to the caller: leido stays false.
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
    // The column may be missing from the result; that counts as not pending.
    e.pendiente = rs.hasColumn(QStringLiteral("Pendiente")) && rs.field(QStringLiteral("Pendiente")).toInt() == 1;
    return e;
}

QList<fel::Fila> filas(const db::Statement& s)
{
    db::RecordSet rs;
    // The message is empty because the failed query has already been reported; FirmarEnviarDTE
    // then logs the error without showing another. A query without rows is no error here and gives
    // an empty list.
    if (!Funciones::Consultar(s, rs)) throw sv::ErrorDTE(QString());
    QList<fel::Fila> l;
    for (; !rs.eof(); rs.next()) l << fel::Fila::desde(rs);
    return l;
}

}  // namespace

// The type decides which selectors supply the header and the items. It is checked first so that an
// unknown type does not fall into the last branch and run its queries.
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
        // Found by number alone, without series or type. The item list stays empty because
        // ConstruirDTE takes the single item from this row.
        encabezado = filas(leer(17).integer(QStringLiteral("Numero"), numero));
    } else {
        encabezado = filas(clave(6));
        d.items = items(7);
    }
    if (encabezado.isEmpty())
        throw sv::ErrorDTE(QStringLiteral("No se encontraron los datos del documento %1 %2-%3").arg(tipo, serie).arg(numero));
    // Only the first row is used, should the query return more.
    d.encabezado = encabezado.first();
    return sv::ConstruirDTE(d);
}

// The four texts at the end share one type, so swapping two of them compiles without a word;
// callers pass an empty text for those a step does not use.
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
        // The document is stored before signing, so its text is kept even when the signing fails.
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
        // Just signed, so there can be no earlier request to ask about.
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
    // Does not build or sign: a document still in state 2 gives 0. An unread state also gives 0,
    // because its fError keeps the default.
    if (!e.leido || e.fError != 3) return e.fError == 4 ? -1 : 0;
    return transmitir(k, e.pendiente);
}

}  // namespace FelSV
