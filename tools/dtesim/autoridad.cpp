/*
 * Simulates the tax document services: signing, authentication, reception, query and invalidation.
 * atender finds the tenant in the path, records the request, takes the next planned fault and
 * passes the call to the matching method; the "/_sim/" paths go to control, which sets faults and
 * credentials and shows or resets the state. A client signs a document, authenticates, sends the
 * signed token with the bearer token, and may then query or invalidate it. The steps meet in the
 * tenant's Inquilino, which holds tokens, accepted and rejected documents and invalidation events.
 */
#include "autoridad.h"

#include "ordenes.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

using Json = nlohmann::ordered_json;

// Takes the place of a value in the request record when secreto knows its name.
const char* const kOculto = "********";
// The simulated signer's key: the token is checked by the reception, not trusted blindly.
const QByteArray kClaveFirma = "dtesim-clave-de-firma-simulada";

// Business refusals go out with the default 200 and say so in the body; other states are for
// paths, methods, authorization and simulated server errors.
Respuesta responder(const Json& o, int estado = 200)
{
    Respuesta r;
    r.estado = estado;
    r.cuerpo = QByteArray::fromStdString(o.dump());
    return r;
}

Json leer(const QByteArray& cuerpo)
{
    // Parsing without exceptions: text that is not JSON gives a discarded value, for which
    // is_object() is false, so callers test that instead of catching.
    return Json::parse(cuerpo.constData(), cuerpo.constData() + cuerpo.size(), nullptr, false);
}

QByteArray b64url(const QByteArray& b)
{
    // The URL alphabet has no point and the padding is left off, so the encoded pieces can be
    // joined with points and split again without doubt.
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray firmar(const QByteArray& contenido)
{
    // A keyed hash: the same content gives the same signature, so checking one means computing it
    // again with the same key.
    return b64url(QMessageAuthenticationCode::hash(contenido, kClaveFirma, QCryptographicHash::Sha512));
}

// A compact signed token over the document's own text, as the signing service gives it.
std::string token(const Json& documento)
{
    // The header is fixed text. It is covered by the signature, so it must stay as it was when the
    // token is checked.
    const QByteArray cabecera = b64url(R"({"alg":"RS512"})");
    const QByteArray carga = b64url(QByteArray::fromStdString(documento.dump()));
    return (cabecera + '.' + carga + '.' + firmar(cabecera + '.' + carga)).toStdString();
}

// The document inside a token the signer made; a discarded value and why otherwise.
Json abrirToken(const std::string& t, std::string& error)
{
    const QList<QByteArray> partes = QByteArray::fromStdString(t).split('.');
    if (partes.size() != 3) {
        error = "El documento no es un token firmado";
        return Json(Json::value_t::discarded);
    }
    // Computed over the two parts as received, before anything is decoded, so a change of one
    // character in header or content is refused here.
    if (firmar(partes[0] + '.' + partes[1]) != partes[2]) {
        error = "La firma del documento no es valida";
        return Json(Json::value_t::discarded);
    }
    const auto carga = QByteArray::fromBase64Encoding(partes[1], QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    Json d = carga ? leer(*carga) : Json(Json::value_t::discarded);
    // `error` is what tells success from failure: the value may also be valid JSON that is not an
    // object, such as a list, so callers look at the text and not at the result.
    if (d.is_discarded() || !d.is_object()) error = "El contenido firmado no es un objeto JSON";
    return d;
}

std::string ahora()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString();
}

std::string texto(const Json& o, const char* miembro)
{
    // A missing member, one of another type and a value that is not an object all read as empty
    // text, so callers can use it before they have validated the request.
    if (!o.is_object() || !o.contains(miembro) || !o.at(miembro).is_string()) return {};
    return o.at(miembro).get<std::string>();
}

// Json is the ordered kind, so the names come in the order in which they were sent; the exact
// order checks of the requests depend on it.
std::vector<std::string> miembros(const Json& o)
{
    std::vector<std::string> l;
    for (auto it = o.begin(); it != o.end(); ++it) l.push_back(it.key());
    return l;
}

Json respuestaMH(const std::string& ambiente, const std::string& codigo, const std::string& estado, const Json& sello,
                 const std::string& codigoMsg, const std::string& descripcion, const Json& observaciones)
{
    Json r = Json::object();
    r["version"] = 2;
    r["ambiente"] = ambiente;
    r["versionApp"] = 2;
    r["estado"] = estado;
    r["codigoGeneracion"] = codigo;
    r["selloRecibido"] = sello;
    r["fhProcesamiento"] = ahora();
    // Follows from the state alone: 10 when processed, 99 for anything else, so callers do not
    // pass it.
    r["clasificaMsg"] = estado == "PROCESADO" ? "10" : "99";
    r["codigoMsg"] = codigoMsg;
    r["descripcionMsg"] = descripcion;
    r["observaciones"] = observaciones;
    return r;
}

Json rechazo(const std::string& ambiente, const std::string& codigo, const std::string& motivo)
{
    // A refusal carries a null seal and its reason as the single entry of observaciones.
    return respuestaMH(ambiente, codigo, "RECHAZADO", nullptr, "099", "DOCUMENTO RECHAZADO", Json::array({motivo}));
}

bool secreto(const std::string& nombre)
{
    // Names are compared exactly, capitals included; the header is expected in small letters, as
    // in autorizado.
    return nombre == "passwordPri" || nombre == "pwd" || nombre == "password" || nombre == "authorization";
}

}  // namespace

bool Autoridad::credencial(const Inquilino& t, const char* clave, const std::string& valor) const
{
    // An empty value is refused in any case. A credential that has not been set accepts any other
    // value: with just "nit" configured, the nit must match while any user that is not empty gets
    // in.
    if (valor.empty()) return false;
    return !t.credenciales.contains(clave) || t.credenciales.at(clave) == valor;
}

bool Autoridad::autorizado(const Inquilino& t, const Peticion& p) const
{
    // The token exactly as the authentication gave it, "Bearer " included.
    return t.tokens.contains(p.cabeceras.value(QStringLiteral("authorization")));
}

QString Autoridad::fallo(Inquilino& t, const QString& endpoint)
{
    QList<Fallo>& lista = t.fallos[endpoint];
    if (lista.isEmpty()) return {};
    // The mode is copied before the entry can be removed. An entry with 2 uses serves two calls
    // and then gives way to the next in the list; one with 0 is not counted down and stays in
    // force until the tenant is reset.
    const QString modo = lista.first().modo;
    if (lista.first().veces > 0 && --lista.first().veces == 0) lista.removeFirst();
    return modo;
}

void Autoridad::registrar(Inquilino& t, const QString& endpoint, const Peticion& p)
{
    Json cabeceras = Json::object();
    for (auto it = p.cabeceras.begin(); it != p.cabeceras.end(); ++it)
        cabeceras[it.key().toStdString()] = secreto(it.key().toStdString()) ? kOculto : it.value().toStdString();
    Json consulta = Json::object();
    for (auto it = p.consulta.begin(); it != p.consulta.end(); ++it)
        consulta[it.key().toStdString()] = secreto(it.key().toStdString()) ? kOculto : it.value().toStdString();
    Json cuerpo = leer(p.cuerpo);
    if (cuerpo.is_object()) {
        for (auto it = cuerpo.begin(); it != cuerpo.end(); ++it)
            if (secreto(it.key())) it.value() = kOculto;
    } else {
        // A body that is not a JSON object is kept as plain text, so malformed requests can be
        // looked at as well.
        cuerpo = p.cuerpo.toStdString();
    }
    Json r = Json::object();
    r["endpoint"] = endpoint.toStdString();
    r["camino"] = p.camino.toStdString();
    r["cabeceras"] = cabeceras;
    r["consulta"] = consulta;
    r["cuerpo"] = cuerpo;
    t.peticiones.push_back(r);
}

Respuesta Autoridad::atender(const Peticion& p)
{
    QString camino = p.camino;
    QString nombre;
    if (camino.startsWith(QLatin1String("/t/"))) {
        // In "/t/ana/seguridad/auth" the name starts at 3 and the next slash is at 6, which gives
        // "ana" and "/seguridad/auth". With "/t/ana" alone the path becomes "/", which no service
        // answers.
        const qsizetype fin = camino.indexOf(QLatin1Char('/'), 3);
        nombre = camino.mid(3, fin < 0 ? -1 : fin - 3);
        camino = fin < 0 ? QStringLiteral("/") : camino.mid(fin);
    }
    // A tenant comes into being the first time it is named, and paths without the prefix share the
    // one with the empty name. The reference is passed on, so all the methods change this same
    // state.
    Inquilino& t = inquilinos_[nombre];
    // Handled before recording and before the faults, so that control calls neither show up among
    // the requests nor use up a planned fault.
    if (camino.startsWith(QLatin1String("/_sim/"))) return control(t, camino.mid(6), p);
    while (camino.size() > 1 && camino.endsWith(QLatin1Char('/'))) camino.chop(1);
    static const QHash<QString, QString> endpoints{
        {QStringLiteral("/firmardocumento"), QStringLiteral("firma")},
        {QStringLiteral("/seguridad/auth"), QStringLiteral("auth")},
        {QStringLiteral("/fesv/recepciondte"), QStringLiteral("recepcion")},
        {QStringLiteral("/fesv/anulardte"), QStringLiteral("anulacion")},
        {QStringLiteral("/fesv/recepcion/consultadte"), QStringLiteral("consulta")},
    };
    // An unknown path gives an empty name. These 404 answers, and the 405 below, are neither
    // recorded nor charged against a fault.
    const QString endpoint = endpoints.value(camino);
    if (endpoint.isEmpty()) return responder({{"error", "No existe: " + camino.toStdString()}}, 404);
    if (p.metodo != "POST") return responder({{"error", "Solo POST"}}, 405);
    registrar(t, endpoint, p);

    // One use is spent here, even if the service does nothing with that mode. error500 returns
    // before any work, so unlike a lost answer it leaves no document accepted.
    const QString modo = fallo(t, endpoint);
    if (modo == QLatin1String("error500")) return responder({{"error", "Error interno del servidor"}}, 500);
    Respuesta r;
    if (endpoint == QLatin1String("firma"))
        r = firma(t, p, modo);
    else if (endpoint == QLatin1String("auth"))
        r = autenticacion(t, p, modo);
    else if (endpoint == QLatin1String("recepcion"))
        r = recepcion(t, p, modo);
    else if (endpoint == QLatin1String("anulacion"))
        r = anulacion(t, p, modo);
    else
        r = consulta(t, p);
    // The work is done before the answer is lost: a reception cut or never answered is accepted all the same.
    if (modo == QLatin1String("espera"))
        r.entrega = Entrega::Nunca;
    else if (modo == QLatin1String("cortada"))
        r.entrega = Entrega::Cortada;
    else if (modo == QLatin1String("basura")) {
        // Just the body and its type change; the HTTP state and whatever the service has stored
        // remain.
        r.cuerpo = "<html><body>Servicio temporalmente no disponible</body></html>";
        r.tipo = "text/html";
    }
    return r;
}

Respuesta Autoridad::control(Inquilino& t, const QString& accion, const Peticion& p)
{
    const Json o = leer(p.cuerpo);
    if (accion == QLatin1String("estado")) {
        Json aceptados = Json::object();
        for (const auto& [codigo, a] : t.aceptados)
            aceptados[codigo] = {{"tipoDte", a.tipoDte}, {"selloRecibido", a.sello}, {"invalidado", a.invalidado},
                                 {"idAnulacion", a.idAnulacion}, {"selloInvalidacion", a.selloInvalidacion}};
        return responder({{"peticiones", t.peticiones}, {"aceptados", aceptados}});
    }
    if (accion == QLatin1String("reiniciar")) {
        // A new Inquilino also forgets tokens, credentials and faults, so clients have to
        // authenticate again. The seal counter belongs to Autoridad and goes on counting.
        t = Inquilino{};
        return responder({{"resultado", true}});
    }
    if (accion == QLatin1String("fallo") && o.is_object()) {
        static const QStringList modos{QStringLiteral("espera"), QStringLiteral("error500"), QStringLiteral("basura"), QStringLiteral("cortada"),
                                       QStringLiteral("duplicado"), QStringLiteral("rechazo"), QStringLiteral("errorfirma")};
        const QString modo = QString::fromStdString(texto(o, "modo"));
        if (!modos.contains(modo)) return responder({{"error", "Modo desconocido: " + modo.toStdString()}}, 400);
        // The endpoint has to be one of the short names in atender's table, such as "recepcion",
        // since faults are looked up by it. New faults queue behind the earlier ones, for one use
        // unless veces says otherwise.
        t.fallos[QString::fromStdString(texto(o, "endpoint"))].append({modo, o.value("veces", 1)});
        return responder({{"resultado", true}});
    }
    if (accion == QLatin1String("credenciales") && o.is_object()) {
        // Replaces the whole set: a credential left out of the new object is open again to any
        // value that is not empty.
        t.credenciales = o;
        return responder({{"resultado", true}});
    }
    return responder({{"error", "Control desconocido: " + accion.toStdString()}}, 400);
}

Respuesta Autoridad::firma(Inquilino& t, const Peticion& p, const QString& modo)
{
    auto error = [](const std::string& codigo, const std::string& mensaje) {
        return responder({{"status", "ERROR"}, {"body", {{"codigo", codigo}, {"mensaje", Json::array({mensaje})}}}});
    };
    const Json o = leer(p.cuerpo);
    if (!o.is_object()) return error("801", "La solicitud no es JSON");
    // Besides fixing the order, this makes sure the four members exist; the lines below index a
    // const object, where a missing name is not allowed.
    if (miembros(o) != std::vector<std::string>{"nit", "activo", "passwordPri", "dteJson"})
        return error("802", "La solicitud debe traer nit, activo, passwordPri y dteJson en ese orden");
    if (!o["activo"].is_boolean() || !o["activo"].get<bool>()) return error("803", "activo debe ser true");
    if (!o["dteJson"].is_object()) return error("804", "dteJson debe ser un objeto");
    if (!credencial(t, "nit", texto(o, "nit")) || !credencial(t, "passwordPri", texto(o, "passwordPri")))
        return error("809", "No se encontro el certificado o la clave privada no es valida");
    // Tested after the validation, so a badly formed request still gets its own error code while a
    // fault is planned.
    if (modo == QLatin1String("errorfirma") || modo == QLatin1String("rechazo")) return error("810", "Error de firma simulado");
    // The document is signed with its members in the order received, so the order check at the
    // reception judges what the client wrote.
    return responder({{"status", "OK"}, {"body", token(o["dteJson"])}});
}

Respuesta Autoridad::autenticacion(Inquilino& t, const Peticion& p, const QString& modo)
{
    // User and password are read from the query string; the body takes no part in the decision.
    const std::string usuario = p.consulta.value(QStringLiteral("user")).toStdString();
    if (modo == QLatin1String("rechazo") || !credencial(t, "user", usuario)
        || !credencial(t, "pwd", p.consulta.value(QStringLiteral("pwd")).toStdString()))
        return responder({{"status", "ERROR"}, {"body", {{"codigo", "401"}, {"mensaje", "Usuario o clave no validos"}}}});
    const QString nuevo = QStringLiteral("Bearer ") + QString::number(QRandomGenerator::global()->generate64(), 36)
                          + QString::number(QRandomGenerator::global()->generate64(), 36);
    // Added to the earlier tokens, which go on being accepted until the tenant is reset.
    t.tokens.insert(nuevo);
    return responder({{"status", "OK"},
                      {"body",
                       {{"user", usuario},
                        {"token", nuevo.toStdString()},
                        {"rol", {{"nombre", "Usuario"}, {"codigo", "ROLE_USER"}}},
                        {"roles", Json::array({"ROLE_USER"})},
                        {"tokenType", "Bearer"}}}});
}

Respuesta Autoridad::recepcion(Inquilino& t, const Peticion& p, const QString& modo)
{
    if (!autorizado(t, p)) return responder({{"status", "ERROR"}, {"error", "Unauthorized"}, {"message", "Token no valido"}}, 401);
    const Json o = leer(p.cuerpo);
    // Read before the request is checked so that a refusal can name the document; whatever is
    // missing stays empty.
    const std::string ambiente = texto(o, "ambiente"), codigo = texto(o, "codigoGeneracion"), tipo = texto(o, "tipoDte");
    auto no = [&](const std::string& motivo) {
        // The reason is kept under the document's code so that consulta can give it later; a new
        // refusal of the same code replaces it.
        t.rechazados[codigo] = motivo;
        return responder(rechazo(ambiente, codigo, motivo));
    };
    if (!o.is_object()) return no("La solicitud no es JSON");
    // The order is accepted with or without version so that its absence gets the message about the
    // version below and not the one about the order.
    const bool conVersion = o.contains("version");
    const std::vector<std::string> esperado = conVersion
                                                  ? std::vector<std::string>{"ambiente", "idEnvio", "version", "tipoDte", "documento", "codigoGeneracion"}
                                                  : std::vector<std::string>{"ambiente", "idEnvio", "tipoDte", "documento", "codigoGeneracion"};
    if (miembros(o) != esperado) return no("Los miembros de la solicitud no estan en el orden esperado");
    if (!o["idEnvio"].is_number()) return no("idEnvio debe ser un numero");
    // Types 03, 04 and 05 go with version 3 and the rest with 1, both in the request and inside
    // the document: type 01 sent with version 3 is refused.
    const int versionTipo = (tipo == "03" || tipo == "04" || tipo == "05") ? 3 : 1;
    if (!conVersion || !o["version"].is_number_integer() || o["version"].get<int>() != versionTipo)
        return no("version no corresponde al tipo de documento " + tipo);
    std::string error;
    const Json d = abrirToken(texto(o, "documento"), error);
    if (!error.empty()) return no(error);
    // Must pass before identificacion is read: `d` is const, and the checks that follow index its
    // members without asking whether they are there.
    error = RevisarOrden(d, tipo);
    if (!error.empty()) return no("[orden] " + error);
    const Json& ident = d["identificacion"];
    // The request repeats three fields of the signed document, and each must agree with it, since
    // the acceptance is stored under the code of the request.
    if (texto(ident, "codigoGeneracion") != codigo) return no("codigoGeneracion no coincide con el documento firmado");
    if (texto(ident, "tipoDte") != tipo) return no("tipoDte no coincide con el documento firmado");
    if (texto(ident, "ambiente") != ambiente) return no("ambiente no coincide con el documento firmado");
    if (ident["version"].get<int>() != versionTipo) return no("identificacion.version no corresponde al tipo de documento");
    // Comes once the document has passed the checks and before it is stored, so the refusal is
    // recorded and the same code can be sent again and accepted.
    if (modo == QLatin1String("rechazo")) return no("Rechazo simulado: NRC del receptor no valido");

    const bool repetido = t.aceptados.count(codigo) > 0;
    if (!repetido) {
        Aceptado a;
        a.tipoDte = tipo;
        a.fecha = ahora();
        // The seal is the year, a number in base 36 and a fixed ending. The number starts above
        // 7,000,000,000, which takes seven base 36 digits, so the seal has 4 + 7 + 8 = 19
        // characters.
        a.sello = QDateTime::currentDateTime().toString(QStringLiteral("yyyy")).toStdString()
                  + QString::number(++sellos_ + 1000000000ULL * 7 + QRandomGenerator::global()->bounded(1000000), 36).toUpper().toStdString()
                  + "SIMULADO";
        t.aceptados[codigo] = a;
        // A code refused earlier and now accepted leaves the list of refusals.
        t.rechazados.erase(codigo);
    }
    // In the duplicado mode a new document has just been stored as accepted and is still answered
    // as already existing, without its seal; the client can get the seal through consulta. A real
    // repeat changes nothing in the stored acceptance.
    if (repetido || modo == QLatin1String("duplicado"))
        return responder(respuestaMH(ambiente, codigo, "RECHAZADO", nullptr, "004",
                                     "[identificacion.codigoGeneracion] YA EXISTE UN REGISTRO CON ESE VALOR",
                                     Json::array({"Documento recibido anteriormente"})));
    return responder(respuestaMH(ambiente, codigo, "PROCESADO", t.aceptados[codigo].sello, "001", "RECIBIDO", Json::array()));
}

Respuesta Autoridad::consulta(Inquilino& t, const Peticion& p)
{
    if (!autorizado(t, p)) return responder({{"status", "ERROR"}, {"error", "Unauthorized"}, {"message", "Token no valido"}}, 401);
    const Json o = leer(p.cuerpo);
    const std::string codigo = texto(o, "codigoGeneracion");
    Json r = Json::object();
    r["codigoGeneracion"] = codigo;
    // Echoes the type asked for and not the stored one, so it does not confirm the type of the
    // document.
    r["tipoDte"] = texto(o, "tdte");
    const auto a = t.aceptados.find(codigo);
    // Acceptances are looked at first: a code accepted once and refused on a later, faulty resend
    // still answers as processed, with its seal.
    if (a != t.aceptados.end()) {
        r["estado"] = a->second.invalidado ? "INVALIDADO" : "PROCESADO";
        r["selloRecibido"] = a->second.sello;
        r["selloInvalidacion"] = a->second.invalidado ? Json(a->second.selloInvalidacion) : Json(nullptr);
        r["fhProcesamiento"] = a->second.fecha;
    } else if (t.rechazados.count(codigo)) {
        r["estado"] = "RECHAZADO";
        r["selloRecibido"] = nullptr;
        r["observaciones"] = Json::array({t.rechazados[codigo]});
    } else {
        // An unknown code is an ordinary answer with state 200, so the client has to read estado.
        r["estado"] = "NO ENCONTRADO";
        r["selloRecibido"] = nullptr;
    }
    return responder(r);
}

Respuesta Autoridad::anulacion(Inquilino& t, const Peticion& p, const QString& modo)
{
    if (!autorizado(t, p)) return responder({{"status", "ERROR"}, {"error", "Unauthorized"}, {"message", "Token no valido"}}, 401);
    const Json o = leer(p.cuerpo);
    const std::string ambiente = texto(o, "ambiente");
    if (!o.is_object() || miembros(o) != std::vector<std::string>{"ambiente", "idEnvio", "version", "documento"})
        return responder(rechazo(ambiente, "", "La solicitud debe traer ambiente, idEnvio, version y documento en ese orden"));
    // The event's own code lies inside the signed token, so the refusals up to its opening go out
    // with an empty code.
    if (!o["idEnvio"].is_number() || !o["version"].is_number_integer() || o["version"].get<int>() != 2)
        return responder(rechazo(ambiente, "", "idEnvio debe ser un numero y version 2"));
    std::string error;
    const Json e = abrirToken(texto(o, "documento"), error);
    if (!error.empty()) return responder(rechazo(ambiente, "", error));
    // Needed before the event's identificacion and documento are indexed below, as `e` is const.
    error = RevisarOrdenAnulacion(e);
    if (!error.empty()) return responder(rechazo(ambiente, "", "[orden] " + error));
    const std::string evento = texto(e["identificacion"], "codigoGeneracion");
    // The same event again: its first acceptance, never a second invalidation.
    if (t.anulaciones.count(evento)) return responder(t.anulaciones[evento]);
    const std::string documento = texto(e["documento"], "codigoGeneracion");
    // The iterator points at the stored acceptance, so the changes made through it further down
    // are what consulta and the estado control show.
    const auto a = t.aceptados.find(documento);
    if (a == t.aceptados.end()) return responder(rechazo(ambiente, evento, "El documento a invalidar no ha sido recibido: " + documento));
    if (a->second.invalidado) return responder(rechazo(ambiente, evento, "El documento ya fue invalidado"));
    // The event must carry the seal given at the reception, which ties it to that acceptance and
    // not just to the document's code.
    if (texto(e["documento"], "selloRecibido") != a->second.sello) return responder(rechazo(ambiente, evento, "El sello de recepcion no coincide"));
    // Leaves the document valid and the event unrecorded, so the same event can be sent again and
    // go through.
    if (modo == QLatin1String("rechazo")) return responder(rechazo(ambiente, evento, "Rechazo simulado de la invalidacion"));
    a->second.invalidado = true;
    a->second.idAnulacion = evento;
    // Keeps the first four characters of the reception seal, its year, then adds INV and the next
    // number of the shared counter: a counter at 11 gives INV12SIMULADO after the year.
    a->second.selloInvalidacion = a->second.sello.substr(0, 4) + "INV" + std::to_string(++sellos_) + "SIMULADO";
    const Json r = respuestaMH(ambiente, evento, "PROCESADO", a->second.selloInvalidacion, "001", "INVALIDADO", Json::array());
    // Just the accepted answer is stored, for the repeat check above; a refused event is judged
    // afresh when it comes again.
    t.anulaciones[evento] = r;
    return responder(r);
}
