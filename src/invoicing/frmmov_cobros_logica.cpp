/*
 * Builds the statements the cash, cheque and card forms exchange with the database, checks a
 * payment before it is sent and turns the answers into plain structs. The builders and the Revisar
 * functions neither call the database nor show anything; the Leer functions and Aplicar receive
 * the connection as an argument. No state is kept between calls, so the balance has to be read
 * first and handed to the cheque and card checks, which compare the amount with it. An optional
 * result tells a failed read from an empty or zero one.
 */
#include "invoicing/frmmov_cobros_logica.h"

#include "base/ini.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace CobrosLogica {

using base::Decimal;

namespace {

// Keys a read statement by document. The writes cannot share it, because in them NUMERO carries
// the cash box.
db::Statement documento(db::Statement st, const Documento& d)
{
    return st.text(QStringLiteral("SERIE"), d.serie).integer(QStringLiteral("NUMERO"), d.numero);
}

// Common start of the three xopSetCajas writes; the option picks the operation: 07 cash, 08
// cheque, 13 card.
db::Statement escritura(const QString& opcion, const Documento& d, std::optional<int> caja)
{
    db::Statement st = db::Statement::opcion(QStringLiteral("xopSetCajas"), opcion);
    // Without a cash box the parameter is left out altogether, while box 0 is still sent as 0.
    if (caja) st.integer(QStringLiteral("NUMERO"), *caja);
    return st.text(QStringLiteral("SERIE_F"), d.serie).integer(QStringLiteral("NUMERO_F"), d.numero);
}

// Judges the numeric value and not the text, so "000" counts as missing although the field is not
// empty.
bool autorizada(const QString& autorizacion)
{
    return Funciones::ADecimal(autorizacion).signo() != 0;
}

}  // namespace

std::optional<int> CajaDelPago(Forma forma, int instalacion, const QString& fParam, const QString& rutaIni)
{
    if (instalacion != 23) return std::nullopt;
    // At installation 23 with fParam "POS", a cheque gets no box, while cash goes on to read it
    // from the ini file.
    if (forma != Forma::Efectivo && !fParam.isEmpty()) return std::nullopt;
    return int(Funciones::ADecimal(Funciones::LeerIni(rutaIni, QStringLiteral("CAJA"), QStringLiteral("CAJA"), QStringLiteral("0"))).entero());
}

db::Statement Monedas()
{
    return db::Statement::opcion(QStringLiteral("xopGetMonedas"), QStringLiteral("08"));
}

db::Statement Tasa(const QString& moneda, const Documento& d)
{
    // The document goes along with the currency because LeerTasa takes the sale currency,
    // MONEDA_V, from the same row as the rate.
    return documento(db::Statement::opcion(QStringLiteral("xopGetTasas"), QStringLiteral("01")).text(QStringLiteral("DE"), moneda), d);
}

db::Statement Bancos()
{
    return db::Statement::opcion(QStringLiteral("xopGetBancosSis"), QStringLiteral("A"));
}

db::Statement Saldo(Forma forma, const Documento& d)
{
    // Both statements have to answer with VALOR and COBRADO, which LeerSaldo subtracts whatever
    // the form.
    if (forma == Forma::Cheque) return documento(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("08")), d);
    return documento(db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("B")), d);
}

db::Statement Pagos(Forma forma, const Documento& d)
{
    // There is no default case, so a compiler can warn when a new Forma is added; until it gets
    // its own case it would use the card statement below.
    switch (forma) {
    case Forma::Efectivo: return documento(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("H")), d);
    case Forma::Cheque: return documento(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("I")), d);
    case Forma::Tarjeta: break;
    }
    return documento(db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("E")), d);
}

// VALOR is the balance before this payment and PAGO the amount taken; in the cheque statement both
// carry the cheque's amount. Nothing is checked here, so RevisarEfectivo has to run first.
db::Statement Efectivo(const Documento& d, std::optional<int> caja, const QString& moneda, const Decimal& tasa, const Decimal& saldoV,
                       const Decimal& cobroV, const Decimal& cambioV, const QString& usuario)
{
    return escritura(QStringLiteral("07"), d, caja)
        .text(QStringLiteral("IDMONEDA"), moneda)
        .decimal(QStringLiteral("TASA"), tasa)
        .decimal(QStringLiteral("VALOR"), saldoV)
        .decimal(QStringLiteral("PAGO"), cobroV)
        .text(QStringLiteral("USUARIO"), usuario)
        .decimal(QStringLiteral("CAMBIO"), cambioV);
}

// valorVenta must already be in the sale currency, as it fills VALOR and PAGO alike. CAMBIO is
// fixed at zero because RevisarCheque refuses a cheque above the balance, so there is no change to
// give.
db::Statement Cheque(const Documento& d, std::optional<int> caja, const QString& banco, const QString& numeroCh, const QString& moneda,
                     const Decimal& tasa, const Decimal& valorVenta, const QString& autorizacion, const Decimal& saldoV)
{
    return escritura(QStringLiteral("08"), d, caja)
        .text(QStringLiteral("BANCO"), banco)
        .text(QStringLiteral("NUMERO_CH"), numeroCh)
        .text(QStringLiteral("IDMONEDA"), moneda)
        .decimal(QStringLiteral("TASA"), tasa)
        .decimal(QStringLiteral("VALOR"), valorVenta)
        .decimal(QStringLiteral("PAGO"), valorVenta)
        .text(QStringLiteral("TCAutorizacion"), autorizacion)
        .decimal(QStringLiteral("CAMBIO"), Decimal(0))
        .decimal(QStringLiteral("SALDO"), saldoV);
}

// Sends no currency, rate or change. The user travels as IdUsuario here and as USUARIO in the cash
// statement, so the two names are not interchangeable.
db::Statement Tarjeta(const Documento& d, std::optional<int> caja, const Decimal& valor, const QString& usuario,
                      const QString& autorizacion, const Decimal& saldo)
{
    return escritura(QStringLiteral("13"), d, caja)
        .decimal(QStringLiteral("VALOR"), valor)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("TCAutorizacion"), autorizacion)
        .decimal(QStringLiteral("SALDO"), saldo);
}

std::optional<Rechazo> RevisarEfectivo(const Decimal& cobroC)
{
    if (cobroC.signo() <= 0) return Rechazo{kCobroCero, QStringLiteral("ERROR"), QStringLiteral("CobroC")};
    return std::nullopt;
}

// Reports the first rule that fails, in this order. valor and saldoC must be in the same currency:
// with a balance of 100.00, a cheque of 100.00 passes and one of 100.01 is refused.
std::optional<Rechazo> RevisarCheque(const QString& numeroCh, const Decimal& valor, const Decimal& saldoC, const QString& autorizacion)
{
    const QString error = QStringLiteral("ERROR");
    if (numeroCh.trimmed().isEmpty()) return Rechazo{QStringLiteral("DEBE INGRESAR UN NUMERO DE CHEQUE"), error, QStringLiteral("Numero_Ch")};
    if (valor.signo() <= 0) return Rechazo{QStringLiteral("EL VALOR DEL CHEQUE NO PUEDE SER CERO"), error, QStringLiteral("Valor")};
    if (valor > saldoC) return Rechazo{QStringLiteral("EL VALOR DEL CHEQUE NO PUEDE SER MAYOR AL SALDO"), error, QStringLiteral("Valor")};
    if (!autorizada(autorizacion))
        return Rechazo{QStringLiteral("La autorización es Obligatoria"), QStringLiteral("Error"), QStringLiteral("Autorizacion")};
    return std::nullopt;
}

std::optional<Rechazo> RevisarTarjeta(const Decimal& valor, const Decimal& saldo, const QString& autorizacion)
{
    const QString error = QStringLiteral("Error");
    // The balance is compared before the zero check, the reverse of the cheque's order, so an
    // amount that breaks both rules gets this text.
    if (valor > saldo) return Rechazo{QStringLiteral("No puede cobrar mas del saldo actual en esta forma de pago"), error, QStringLiteral("Valor")};
    // A card payment of nothing would be recorded as a payment: refused as the cash form refuses it.
    if (valor.signo() <= 0) return Rechazo{kCobroCero, error, QStringLiteral("Valor")};
    if (!autorizada(autorizacion))
        return Rechazo{QStringLiteral("El numero de autorizacion es obligatorio"), error, QStringLiteral("TCAutorizacion")};
    return std::nullopt;
}

TasaLeida LeerTasa(shell::Llamadas& db, const QString& moneda, const Documento& d)
{
    TasaLeida t;
    db::RecordSet rs;
    // t starts as SinLeer, so a failed call or an empty answer returns as unread, and a caller
    // must not use its rate.
    if (!db.consultar(Tasa(moneda, d), rs) || rs.eof()) return t;
    const db::Respuesta r = db::leerRespuesta(rs);
    // The answer's code is looked at before the rate columns, because a refusal also arrives as a
    // row.
    if (r.codigo != 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        t.estado = TasaLeida::Estado::Rechazada;
        return t;
    }
    t.estado = TasaLeida::Estado::Leida;
    t.tasa = rs.field(QStringLiteral("TASA")).toDecimal();
    t.monedaV = rs.text(QStringLiteral("MONEDA_V"));
    return t;
}

// Returns nothing when the call fails or brings no row, so the caller can tell an unread balance
// from one of zero.
std::optional<SaldoLeido> LeerSaldo(shell::Llamadas& db, Forma forma, const Documento& d)
{
    db::RecordSet rs;
    if (!db.consultar(Saldo(forma, d), rs) || rs.eof()) return std::nullopt;
    SaldoLeido s;
    // Rounded after the subtraction: 150.004 less 50.00 gives 100.00, so a fraction of a cent is
    // not left as a debt.
    s.saldoV = (rs.field(QStringLiteral("VALOR")).toDecimal() - rs.field(QStringLiteral("COBRADO")).toDecimal()).redondeado(2);
    if (forma == Forma::Tarjeta) s.impuesto = rs.field(QStringLiteral("Impuesto")).toDecimal();
    return s;
}

// An empty vector means that no payments were taken; nullopt means that the call failed.
std::optional<std::vector<Pago>> LeerPagos(shell::Llamadas& db, Forma forma, const Documento& d)
{
    db::RecordSet rs;
    if (!db.consultar(Pagos(forma, d), rs)) return std::nullopt;
    std::vector<Pago> out;
    for (; !rs.eof(); rs.next()) {
        Pago p;
        p.idTabla = rs.text(QStringLiteral("IDTABLA"));
        switch (forma) {
        case Forma::Cheque:
            p.banco = rs.text(QStringLiteral("BANCO"));
            p.numeroCh = rs.text(QStringLiteral("NUMERO_CH"));
            // A cheque row has the cash columns as well, so it goes on to read them after its own
            // two.
            [[fallthrough]];
        case Forma::Efectivo:
            p.moneda = rs.text(QStringLiteral("IDMONEDA"));
            p.pago = rs.field(QStringLiteral("PAGO")).toDecimal();
            p.tasa = rs.field(QStringLiteral("TASA")).toDecimal();
            p.total = rs.field(QStringLiteral("TOTAL")).toDecimal();
            break;
        case Forma::Tarjeta:
            p.tarjeta = rs.text(QStringLiteral("TCNumero"));
            // The card amount comes from the Valor column but is stored in pago, like the other
            // forms'; currency, rate and total keep their defaults.
            p.pago = rs.field(QStringLiteral("Valor")).toDecimal();
            break;
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Sends the statement as it was built, so the matching Revisar function must have passed before.
bool Aplicar(shell::Llamadas& db, const db::Statement& pago)
{
    return db.grabar(pago);
}

}  // namespace CobrosLogica
