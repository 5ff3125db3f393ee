/*
 * Builds the statements that save a customer, close an order and take over a held one, and
 * interprets the answers, without showing messages or running anything itself. A close runs
 * through RevisarCliente and GrabarCliente for the customer, then RevisarTerminal, RevisarCaja
 * where it applies, and CerrarPedido, whose Error text goes to LeerCierre. A take-over sends
 * TomarPedido and hands the resulting row to LeerToma. No state is kept between calls, so the
 * caller supplies the series, number and lock code each time.
 */
#include "pos/frmmov_posretail_cierre.h"

#include "base/texto.h"
#include "db/respuesta.h"

#include <QRegularExpression>

namespace frmMov_POSRetailCierre {

namespace {

// An empty text fails because the pattern needs at least one digit; signs, spaces and hyphens fail
// too. The expression is static so that it is compiled once.
bool soloDigitos(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(t).hasMatch();
}

}  // namespace

// Stops at the first failure, so the order of the checks decides which message the user sees and
// where the cursor goes. The settings add checks but the code, name, address and email rules hold
// in every country setup.
std::optional<Falla> RevisarCliente(const Cliente& c, const Ajustes& a)
{
    if (Funciones::ANumero(c.codigo) == 0) return Falla{kClienteInvalido, Campo::Cliente, true};
    if (a.feDocumentos && a.fel) {
        if (c.idTipoDocumento.isEmpty()) return Falla{kTipoDocumento, Campo::TipoDocumento};
        // Types other than NIT need four or more digits: "1234" passes, "123" and "12-34" do not.
        // A NIT may hold letters, and "CF" in either case is accepted although it has only two
        // characters.
        if (c.idTipoDocumento != QLatin1String("NIT")) {
            if (c.numeroDocumento.size() < 4 || !soloDigitos(c.numeroDocumento))
                return Falla{kDocumentoNumerico, Campo::NumeroDocumento};
        } else if (c.numeroDocumento.toUpper() != QLatin1String("CF") && c.numeroDocumento.size() < 4) {
            return Falla{kDocumentoNit, Campo::NumeroDocumento};
        }
    }
    if (a.ccf) {
        // Repeated because the block above is skipped unless both feDocumentos and fel are on.
        if (c.idTipoDocumento.isEmpty()) return Falla{kTipoDocumento, Campo::TipoDocumento};
        if (c.numeroDocumento.size() < 4) return Falla{kDocumentoCcf, Campo::NumeroDocumento};
        if (c.postalCode.isEmpty()) return Falla{kMunicipio, Campo::PostalCode};
    }
    // At least six characters must remain after trimming: "Maria " counts as five and is refused.
    // The same length applies to the address, where "CIUDAD", the word the message suggests, just
    // passes.
    if (c.nombre.trimmed().size() <= 5) return Falla{kNombre, Campo::Nombre, true};
    if (c.direccion.trimmed().size() <= 5) return Falla{kDireccion, Campo::Direccion};
    // The email is optional; only a non-blank one is validated.
    if (!c.email.trimmed().isEmpty() && !Funciones::ValidarEmail(c.email)) return Falla{kEmail, Campo::Email};
    return std::nullopt;
}

// Expects a customer that RevisarCliente has passed, since nothing is checked here. The NIT is
// stored in upper case, while the document number goes as typed.
db::Statement GrabarCliente(const Cliente& c)
{
    return db::Statement::procedure(QStringLiteral("xopSetClientes"), QStringLiteral("OPCION"),
                                    c.nuevo ? QStringLiteral("B") : QStringLiteral("C"))
        .integer(QStringLiteral("TCLIENTE"), qint64(Funciones::ANumero(c.codigo)))
        .text(QStringLiteral("NOMBRE"), c.nombre)
        .text(QStringLiteral("DIRECCION"), c.direccion)
        .text(QStringLiteral("NIT"), c.nit.toUpper())
        .text(QStringLiteral("RAZON"), c.razon)
        .text(QStringLiteral("TELEFONO"), c.telefono)
        .text(QStringLiteral("EMAIL"), c.email)
        .text(QStringLiteral("Perceptor"), c.perceptor ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("FEIdTipoDocumento"), c.idTipoDocumento)
        .text(QStringLiteral("FENumeroDocumento"), c.numeroDocumento)
        .text(QStringLiteral("PostalCode"), c.postalCode)
        .text(QStringLiteral("IdActividad"), c.idActividad);
}

// Depends on fel alone, not on feDocumentos, and the type must match exactly, including case.
bool RevisarReceptor(const Ajustes& a, const QString& idTipoDocumento)
{
    return a.fel && (idTipoDocumento == QLatin1String("NIT") || idTipoDocumento == QLatin1String("CUI"));
}

db::Statement RevisarTerminal()
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QStringLiteral("07"));
}

db::Statement RevisarCaja(int idCaja)
{
    return db::Statement::opcion(QStringLiteral("xopGetCajas19"), QStringLiteral("25")).integer(QStringLiteral("IdCaja"), idCaja);
}

// Customer name, NIT and address travel with the order besides the customer code, so the order
// gets its own copy of what the counter shows. The lock code must be the one the counter currently
// holds for this order.
db::Statement CerrarPedido(const Cierre& c)
{
    return db::Statement::procedure(QStringLiteral("xopSetPedidosPos"), QStringLiteral("OPCION"), QStringLiteral("B"))
        .text(QStringLiteral("SERIE"), c.serie)
        .integer(QStringLiteral("NUMERO"), c.numero)
        .text(QStringLiteral("USUARIO"), c.usuario)
        .integer(QStringLiteral("TCLIENTE"), c.tCliente)
        .text(QStringLiteral("TNOMBRE"), c.nombre)
        .text(QStringLiteral("TNIT"), c.nit)
        .text(QStringLiteral("TDIRECCION"), c.direccion)
        .decimal(QStringLiteral("TOTAL"), c.total)
        .text(QStringLiteral("FEIdTipoDocumento"), c.idTipoDocumento)
        .text(QStringLiteral("FENumeroDocumento"), c.numeroDocumento)
        .text(QStringLiteral("lockCode"), c.lockCode)
        .text(QStringLiteral("Boton"), c.boton);
}

// An empty text means success, so any text other than exactly "V" is a refusal to be shown to the
// user.
Resultado LeerCierre(const QString& error)
{
    if (error.isEmpty()) return Resultado::Cerrado;
    if (error == QLatin1String("V")) return Resultado::Autorizacion;
    return Resultado::Rechazo;
}

db::Statement PedidosAbiertos(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("10")).text(QStringLiteral("Serie"), serie);
}

db::Statement LineasPedido(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("11"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

// The lock code sent here is the new one, not the code of the sale being left.
db::Statement TomarPedido(const QString& lockCode, const QString& serie, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopGetPedidosPos"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("lockCode"), lockCode)
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

// Reads only the current row. On refusal just error is filled and the other fields stay empty, so
// callers must test error before using them.
Tomado LeerToma(db::RecordSet& rs)
{
    Tomado t;
    if (rs.eof()) {
        t.error = QStringLiteral("EL PEDIDO NO EXISTE");
        return t;
    }
    // The take-over answers ERROR 1 (with ERRDESC) when it is refused.
    if (const db::Respuesta r = db::leerRespuesta(rs); r.codigo == 1) {
        // A refusal without a description gets a default text, because an empty error would read
        // as a successful take-over.
        t.error = r.descripcion;
        if (t.error.isEmpty()) t.error = QStringLiteral("EL PEDIDO NO PUEDE ABRIRSE");
        return t;
    }
    const auto campo = [&rs](const char* nombre) { return rs.text(QLatin1String(nombre)); };
    t.lockCode = campo("LockCode");
    t.idVendedor = campo("IDVENDEDOR");
    t.tCliente = campo("tCliente");
    t.nombre = campo("tNombre");
    t.direccion = campo("tDireccion");
    t.nit = campo("tNit");
    t.telefono = campo("Telefono");
    t.email = campo("eMail");
    t.postalCode = campo("PostalCode");
    t.municipio = campo("Municipio");
    t.idActividad = campo("IdActividad");
    t.actividad = campo("Actividad");
    t.idTipoDocumento = campo("FEIdTipoDocumento");
    t.tipoDocumento = campo("FETipoDocumento");
    t.numeroDocumento = campo("FENumeroDocumento");
    t.idTipoPago = campo("IdTipoPago");
    return t;
}

}  // namespace frmMov_POSRetailCierre
