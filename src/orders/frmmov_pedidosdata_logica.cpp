/*
 * Runs the order header's checks, reads and save against the database without touching a widget.
 * Values arrive in a Formulario, and each action returns a structure saying what to show and where
 * to put the focus, while the messages themselves are raised here. GrabaEnc is the main path: it
 * validates the customer again, then the seller, payment, delivery, rate, export and exemption,
 * and only then turns an Encabezado into the save statement. CargarEncabezado goes the other way
 * and rebuilds the combo texts from codes. The text builders and the code cutters must agree,
 * since the codes sent are cut from the texts shown.
 */
#include "orders/frmmov_pedidosdata_logica.h"

#include "base/texto.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QRegularExpression>

namespace frmMov_PedidosDataLogica {

namespace {

// Common start of the reads that go through xopGetPedidos; the selector picks the query and the
// caller adds its parameters.
db::Statement pedidos(const QString& selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), selector);
}

// Goes through Numero, so "1,250" gives 1250 and an empty or unreadable box gives 0 instead of an
// error.
qint64 entero(const QString& texto) { return Numero(texto).entero(); }

}  // namespace

QString PreguntaDesglozar()
{
    return QStringList{QStringLiteral("Se desglozara la FACTURA en el factor seleccionado"),
                       QStringLiteral("debe tomar en cuenta que este desgloce solo aplica para"),
                       QStringLiteral("productos que se pueden convertir sin necesidad de una "),
                       QStringLiteral("Densidad, por ejemplo de Kilos a Libras y Viceversa no"),
                       QStringLiteral("asi a liquidos en litros como el alcohol, la elaboracion"),
                       QStringLiteral("de un mal pedido es responsabilidad unica del Vendedor"),
                       QStringLiteral("Desea generar el pedido Desglozado?")}
        .join(QLatin1Char('\r'));
}

// The code must fill exactly the first five characters, because CodigoMoneda cuts there. Changing
// the width here means changing it there.
QString TextoMoneda(const QString& idMoneda, const QString& descripcion)
{
    return Funciones::Rellenar(idMoneda, 5, QStringLiteral("D")) + QStringLiteral(" - ") + descripcion;
}

// "USD   - DOLAR" is cut to "USD" plus two blanks and trimmed to "USD".
QString CodigoMoneda(const QString& texto) { return texto.left(5).trimmed(); }

QString TextoPago(const QString& idTipoPago, const QString& descripcion)
{
    return idTipoPago + QStringLiteral(".- ") + descripcion;
}

// Takes one character, so it returns the code TextoPago put in front only while codes are one
// character long: "1.- CONTADO" gives "1". An empty text gives an empty code.
QString CodigoPago(const QString& texto) { return texto.left(1); }

QString TextoTipoPrecio(const QString& letra)
{
    const QString l = letra.trimmed();
    if (l == QLatin1String("I")) return QStringLiteral("I - INCLUYE IMPUESTO");
    if (l == QLatin1String("V")) return QStringLiteral("V - IMPUESTO VARIABLE");
    return kTipoPrecioN;
}

QString LetraTipoPrecio(const QString& texto) { return texto.left(1); }

// Reads what a user typed and never fails. Commas and blanks go first, wherever they stand, then
// the leading number is taken: "1,250.50 Q" gives 1250.50, "12abc" gives 12 and "abc" gives 0. A
// comma is never a decimal mark, so "12,5" gives 125.
base::Decimal Numero(const QString& texto)
{
    QString s;
    for (const QChar c : texto)
        if (c != QLatin1Char(',') && !c.isSpace()) s.append(c);
    // The longest leading piece that reads as a number, as ANumero takes it.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const auto m = numero.match(s);
    if (!m.hasMatch()) return 0;
    // A piece that matches the pattern but that Decimal cannot read also counts as zero.
    return base::Decimal::leer(m.captured(0)).value_or(base::Decimal(0));
}

QString ImpuestoAlSalir(const QString& texto)
{
    base::Decimal v = Numero(texto);
    // Caps the percentage: "150" comes back as 100, written with two decimals.
    if (v > base::Decimal(100)) v = 100;
    return v.conMiles(2);
}

// Types 4 and 5 turn on the second flag and type 2 the third, in line with GrabaEnc, which asks
// for a transport in the first case and an address in the second. An unknown type gets the default
// view.
VistaEntrega PorTipoEntrega(int idTipoEntrega)
{
    switch (idTipoEntrega) {
    case 1:
    case 3: return {true, false, false};
    case 2: return {true, false, true};
    case 4:
    case 5: return {true, true, false};
    default: return {};
    }
}

// Returns the name of the first box to complete, or nothing when the deposit rule does not apply
// or is met. GrabaEnc compares the name with "Banco" to choose the focus, so the two must match.
std::optional<QString> RevisarDeposito(int instalacion, bool bancoHabilitado, const QString& pago, const QString& banco,
                                       const QString& boleta)
{
    if (instalacion != 23 || !bancoHabilitado || !pago.toUpper().contains(QLatin1String("DEPOSITO"))) return std::nullopt;
    // At least three characters are needed after trimming: "AB" is refused and "ABC" passes. The
    // bank is tested first, so with both boxes short the user is sent there.
    if (banco.trimmed().size() <= 2) return QStringLiteral("Banco");
    if (boleta.trimmed().size() <= 2) return QStringLiteral("Boleta");
    return std::nullopt;
}

// An empty text means no objection: GrabaEnc goes on for 0 and for every code not listed here.
QString MensajeExencion(qint64 error)
{
    switch (error) {
    case 2:
        return QStringLiteral("El cliente seleccionado no esta designado como excento, no se le puede facturar sin impuesto, "
                              "contacte con contabilidad");
    case 3:
        return QStringLiteral("El cliente seleccionado no tiene definido tipo de excencion que maneja, contacte a contabilidad, "
                              "no se puede facturar sin impuesto");
    case 5:
        return QStringLiteral("El cliente seleccionado no esta designado como excento y carece de tipo de excencion, contacte a "
                              "contabilidad, no se puede facturar sin impuesto");
    default: return QString();
    }
}

// Option "A" creates the order and "B" changes it. The Encabezado carries combo and box texts as
// shown; cutting them to codes and numbers happens here, so callers must pass the full texts.
db::Statement Grabar(const Encabezado& e, bool nuevo)
{
    const QString fecha = QStringLiteral("yyyy-MM-dd");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetPedidos"), nuevo ? QStringLiteral("A") : QStringLiteral("B"));
    s.text(QStringLiteral("SERIE"), e.serie)
        .integer(QStringLiteral("NUMERO"), e.numero)
        .text(QStringLiteral("IDCLIENTE"), e.idCliente)
        .text(QStringLiteral("TNOMBRE"), e.nombre)
        .text(QStringLiteral("TNIT"), e.nit)
        .text(QStringLiteral("TDIRECCION"), e.direccion)
        .text(QStringLiteral("IDTIPOPAGO"), CodigoPago(e.pago))
        .decimal(QStringLiteral("TASA_G"), e.tasaG)
        .integer(QStringLiteral("DIAS"), entero(e.dias))
        .text(QStringLiteral("USUARIO"), e.usuario)
        .text(QStringLiteral("ENTREGA"), e.entrega)
        .text(QStringLiteral("FECHA_ENTREGA"), e.fechaEntrega.toString(fecha))
        .text(QStringLiteral("INSTRUCCIONES"), e.instrucciones)
        .text(QStringLiteral("IDMONEDA"), CodigoMoneda(e.moneda))
        .text(QStringLiteral("IDTIPOPRECIO"), LetraTipoPrecio(e.tipoPrecio))
        .decimal(QStringLiteral("PIMPUESTO"), Numero(e.impuesto))
        .text(QStringLiteral("IDVENDEDOR"), e.idVendedor)
        .text(QStringLiteral("BANCO"), e.banco)
        .text(QStringLiteral("BOLETA"), e.boleta)
        .decimal(QStringLiteral("TasaRef"), Numero(e.tasaRef))
        .text(QStringLiteral("DESGLOZAR"), e.desglozar ? QStringLiteral("S") : QStringLiteral("N"))
        .integer(QStringLiteral("Otros"), e.prensa ? 1 : 0)
        .integer(QStringLiteral("IDTIPOENTREGA"), entero(e.idTipoEntrega))
        .integer(QStringLiteral("IDTRAN"), entero(e.idTran))
        .integer(QStringLiteral("IdDireccion"), entero(e.idDireccion))
        .text(QStringLiteral("OCCliente"), e.ocCliente)
        .text(QStringLiteral("TextoA01"), e.textoA01)
        .text(QStringLiteral("TextoA02"), e.textoA02)
        .text(QStringLiteral("IdBodegaIC"), e.idBodegaIC)
        .integer(QStringLiteral("IdTC"), entero(e.idTC))
        .text(QStringLiteral("Tipo"), e.tipo.left(1).trimmed());
    // Without a due date the parameter is left out altogether, not sent empty.
    if (e.vencimiento) s.text(QStringLiteral("FVencimiento"), e.vencimiento->toString(fecha));
    return s;
}

// Supplies what ValidarCliente needs in one row: the customer's data, credit, blocked state and
// usual seller.
db::Statement SaldoCliente(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetSaldoCliente")).text(QStringLiteral("CLIENTE"), idCliente);
}

db::Statement Vendedor(const QString& idVendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("D")).text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

db::Statement LeerEncabezado(const QString& serie, int numero)
{
    return pedidos(QStringLiteral("C")).text(QStringLiteral("SERIE"), serie).integer(QStringLiteral("NUMERO"), numero);
}

db::Statement MonedasSerie(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetMonedas"), QStringLiteral("12")).text(QStringLiteral("Serie"), serie);
}

db::Statement MonedasPC() { return db::Statement::opcion(QStringLiteral("xopGetMonedas"), QStringLiteral("07")); }

db::Statement TiposPrecioSerie(const QString& serie) { return pedidos(QStringLiteral("07")).text(QStringLiteral("Serie"), serie); }

db::Statement TiposPrecioCliente(const QString& serie, const QString& idCliente)
{
    return pedidos(QStringLiteral("12")).text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement FormasPago(const QString& idCliente) { return pedidos(QStringLiteral("TP")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement TiposEntrega() { return pedidos(QStringLiteral("TE")); }

db::Statement Transportes() { return pedidos(QStringLiteral("TR")); }

db::Statement Incoterms() { return pedidos(QStringLiteral("TC")); }

db::Statement Direcciones(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("04"))
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Intercompania(const QString& idCliente) { return pedidos(QStringLiteral("IC")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement BodegasIC(const QString& idCliente) { return pedidos(QStringLiteral("BI")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement LineasSerie(const QString& serie) { return pedidos(QStringLiteral("O")).text(QStringLiteral("SERIE"), serie); }

// Expects the bare codes, not the combo texts; GrabaEnc cuts them before calling.
db::Statement Tasa(const QString& idMoneda, const QString& idTipoPago)
{
    return db::Statement::opcion(QStringLiteral("xopGetTasas"), QStringLiteral("A"))
        .text(QStringLiteral("DE"), idMoneda)
        .text(QStringLiteral("IDTIPOPAGO"), idTipoPago);
}

db::Statement SerieExportacion(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("16")).text(QStringLiteral("Serie"), serie);
}

db::Statement Exencion(const QString& serie, const QString& idCliente, const QString& letraTipoPrecio)
{
    return db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("03"))
        .text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdTipoPrecio"), letraTipoPrecio);
}

namespace {

// The rows of a data combo as Funciones::LlenarCombo reads them: a failed read or a missing column
// (said) keeps the rows read so far.
std::vector<FilaCombo> filasCombo(shell::Llamadas& db, const db::Statement& sentencia, const QString& campoTexto,
                                  const QString& campoCodigo)
{
    std::vector<FilaCombo> filas;
    db::RecordSet rs;
    if (!db.consultar(sentencia, rs)) return filas;
    try {
        // Both columns are read before the row is added, so a missing column cannot leave half a
        // row behind.
        for (; !rs.eof(); rs.next()) filas.push_back({rs.text(campoCodigo), rs.text(campoTexto)});
    } catch (const db::Error& e) {
        Funciones::MostrarError(e.message());
    }
    return filas;
}

// What a combo shows once refilled with `filas` and its code chosen again: the row holding the code,
// the text it showed when the list lacks it, nothing without a code.
QString textoElegido(const std::vector<FilaCombo>& filas, const FilaCombo& antes)
{
    if (antes.codigo.isEmpty()) return QString();
    // If a code is repeated, the first row holding it wins.
    for (const FilaCombo& f : filas)
        if (f.codigo == antes.codigo) return f.texto;
    return antes.texto;
}

}  // namespace

// A failed read and an unknown seller give the same empty result, and GrabaEnc refuses both.
RevisionVendedor ValidarVendedor(shell::Llamadas& db, const QString& idVendedor)
{
    db::RecordSet rs;
    if (!db.consultar(Vendedor(idVendedor), rs) || rs.eof()) return {};
    return {rs.text(QStringLiteral("NOMBRE"))};
}

// Three sources, in order: the series alone when the parameter is "S", the series with the
// customer outside mode F, and otherwise the fixed N type without a query. A failed query gives an
// empty list, not the N type.
QStringList TiposPrecio(shell::Llamadas& db, const QString& serie, const QString& idCliente, const QString& fMode)
{
    std::optional<db::Statement> sentencia;
    if (shell::LeerParametro(db, QStringLiteral("PedidoParametro")) == QLatin1String("S"))
        sentencia = TiposPrecioSerie(serie);
    else if (fMode != QLatin1String("F"))
        sentencia = TiposPrecioCliente(serie, idCliente);
    if (!sentencia) return {kTipoPrecioN};
    QStringList tipos;
    db::RecordSet rs;
    if (db.consultar(*sentencia, rs))
        for (; !rs.eof(); rs.next()) tipos << rs.text(QStringLiteral("TipoP"));
    return tipos;
}

// Works for either currency statement, as both must return IDMONEDA and DESCRIPCION. The texts are
// built so that CodigoMoneda can recover the code.
QStringList Monedas(shell::Llamadas& db, const db::Statement& sentencia)
{
    QStringList monedas;
    db::RecordSet rs;
    if (db.consultar(sentencia, rs))
        for (; !rs.eof(); rs.next()) monedas << TextoMoneda(rs.text(QStringLiteral("IDMONEDA")), rs.text(QStringLiteral("DESCRIPCION")));
    return monedas;
}

// A failed read counts as no, so it does not by itself demand a destination warehouse.
bool EsIntercompania(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(Intercompania(idCliente), rs) || rs.eof()) return false;
    return rs.field(QStringLiteral("Existe")).toInt() > 0;
}

// Serves both leaving the customer box and saving. With `grabando` set it keeps quiet about an
// unknown customer, since GrabaEnc gives that message itself, and skips the price types, which the
// save does not need.
ValidacionCliente ValidarCliente(shell::Llamadas& db, const Formulario& f, const QString& fMode, bool grabando)
{
    ValidacionCliente v;
    db::RecordSet rs;
    if (!db.consultar(SaldoCliente(f.idCliente), rs)) return v;
    if (rs.eof()) {
        v.estado = ValidacionCliente::Estado::Desconocido;
        // Leaving the box blank also ends as unknown, but without a message.
        if (!grabando && !f.idCliente.trimmed().isEmpty()) Funciones::Mensaje(kClienteInvalido, QStringLiteral("ERROR"));
        return v;
    }
    DatosCliente& d = v.datos;
    d.nit = rs.text(QStringLiteral("Nit"));
    d.nombre = rs.text(QStringLiteral("Nombre"));
    d.direccion = rs.text(QStringLiteral("Direccion"));
    d.dias = rs.text(QStringLiteral("Dias"));
    d.estado = rs.text(QStringLiteral("Estado"));
    d.limite = rs.field(QStringLiteral("Limite")).toDecimal();
    d.disponible = rs.field(QStringLiteral("Disponible")).toDecimal();
    // Only the value 2 blocks; any other lets the customer through.
    d.bloqueado = rs.field(QStringLiteral("Bloqueado")).toInt() == 2;
    // The customer's seller comes with a customer newly chosen; a seller chosen after it stays.
    v.idVendedor = f.idVendedor;
    // On a new order, going from customer A to B brings B's seller, while checking B again keeps
    // the one typed since, unless the box is empty. An existing order keeps the seller on the
    // form.
    if (f.nuevo && (f.idCliente != f.clienteValidado || f.idVendedor.isEmpty())) v.idVendedor = rs.text(QStringLiteral("Vendedor"));
    if (!grabando) v.tiposPrecio = TiposPrecio(db, f.serie, f.idCliente, fMode);

    // The types allowing no more credit days than the customer has; the chosen one stays if offered.
    const QString actual = f.pago.trimmed();
    db::RecordSet pagos;
    if (db.consultar(FormasPago(f.idCliente), pagos))
        for (; !pagos.eof(); pagos.next())
            v.pagos << TextoPago(pagos.text(QStringLiteral("IDTIPOPAGO")), pagos.text(QStringLiteral("DESCRIPCION")));
    // The first type offered is the default, and the loop moves the index to the one already
    // chosen. With "1.- CONTADO" and "2.- CREDITO" offered and the second chosen, the index ends
    // at 1; if the chosen one is no longer offered, it stays at 0.
    if (!v.pagos.isEmpty()) v.pago = 0;
    for (int i = 0; i < v.pagos.size(); ++i)
        if (v.pagos[i].trimmed() == actual) v.pago = i;

    // Tested after the data and payment types are filled, so a blocked customer still returns
    // them; addresses and warehouses are not read.
    if (d.bloqueado) {
        Funciones::Mensaje(kClienteBloqueado, QStringLiteral("ERROR"));
        v.estado = ValidacionCliente::Estado::Bloqueado;
        return v;
    }
    v.estado = ValidacionCliente::Estado::Valido;
    // Looked up here for a new order only, where the seller may just have changed with the
    // customer. GrabaEnc checks the seller itself in either case.
    if (f.nuevo) v.vendedor = ValidarVendedor(db, v.idVendedor);
    v.direcciones = filasCombo(db, Direcciones(f.idCliente), QStringLiteral("Direccion"), QStringLiteral("IdDireccion"));
    v.textoDireccion = textoElegido(v.direcciones, f.direccionEntrega);
    v.intercompania = EsIntercompania(db, f.idCliente);
    if (v.intercompania) v.bodegasIC = filasCombo(db, BodegasIC(f.idCliente), QStringLiteral("BODEGA"), QStringLiteral("IDBODEGA"));
    return v;
}

// Checks run one after another and the first refusal shows its message and returns, so the save is
// sent only when all have passed. What was found until then stays in the result for the form to
// show.
Grabacion GrabaEnc(shell::Llamadas& db, const Formulario& f, const Entorno& e)
{
    Grabacion g;
    // Returns a copy of `g`, so anything the form should receive must be set before this is
    // called.
    const auto alCliente = [&g](Foco foco) {
        g.tab = kTabCliente;
        g.foco = foco;
        return g;
    };

    // The customer is read afresh because the name, tax number, address and days saved come from
    // this answer, not from the form. It runs before the price type test, so that refusal carries
    // the customer's data too.
    g.cliente = ValidarCliente(db, f, e.fMode, true);
    if (f.tipoPrecio.isEmpty()) {
        Funciones::MostrarError(kSinTipoPrecio);
        return g;
    }
    if (!g.cliente.valido()) {
        Funciones::Mensaje(kClienteInvalido, QStringLiteral("ERROR"));
        return alCliente(Foco::IdCliente);
    }
    // Uses the seller ValidarCliente settled on, which on a new order may be the customer's and
    // not the one in the form.
    g.vendedor = ValidarVendedor(db, g.cliente.idVendedor);
    if (!g.vendedor->nombre) {
        Funciones::Mensaje(kVendedorInvalido, QStringLiteral("ERROR"));
        return alCliente(Foco::IdVendedor);
    }
    // An empty or unreadable rate reads as zero and is refused like a typed 0.
    if (e.fMode == QLatin1String("F") && Numero(f.tasaRef).esCero()) {
        Funciones::Mensaje(kTasaObligatoria, QStringLiteral("Error"));
        return alCliente(Foco::TasaRef);
    }
    // Taken from the types just read, not from the form, so the deposit rule, the rate and the
    // save all use one that is offered now. With none offered it is empty.
    const QString pago = g.cliente.pago >= 0 ? g.cliente.pagos[g.cliente.pago] : QString();
    if (const auto caja = RevisarDeposito(e.instalacion, f.bancoHabilitado, pago, f.banco, f.boleta)) {
        Funciones::Mensaje(kDepositoIncompleto, QStringLiteral("Error"));
        return alCliente(*caja == QLatin1String("Banco") ? Foco::Banco : Foco::Boleta);
    }
    QString entrega = f.entrega;
    // Delivery is checked only on an existing order; the first save of a new one goes through
    // without these rules.
    if (!f.nuevo) {
        const qint64 tipo = entero(f.idTipoEntrega);
        if ((tipo == 4 || tipo == 5) && Numero(f.idTransporte).esCero()) {
            Funciones::MostrarError(kSinTransporte);
            return g;
        }
        if (tipo == 2) {
            if (entrega.isEmpty()) {
                entrega = g.cliente.textoDireccion;
                // Handed back so that the form can show the address taken from the chosen row.
                g.entrega = entrega;
            }
            if (entrega.isEmpty()) {
                Funciones::MostrarError(kSinDireccion);
                return g;
            }
        }
    }
    // An empty due date is allowed; only a box with something in it that gives no date is refused.
    if (!f.vencimientoVacio && !f.vencimiento) {
        Funciones::MostrarError(kVencimientoInvalido);
        g.tab = kTabAdicionales;
        g.foco = Foco::fVencimiento;
        return g;
    }

    db::RecordSet rs;
    if (!db.consultar(LineasSerie(f.serie), rs)) return g;
    // Without a row for the series the limit stays unset and the save goes on; only a failed read
    // stops it.
    if (!rs.eof()) g.maxLineas = rs.text(QStringLiteral("LINEAS"));

    if (!db.consultar(Tasa(CodigoMoneda(f.moneda), CodigoPago(pago)), rs)) return g;
    const db::Respuesta tasa = db::leerRespuesta(rs);
    if (tasa.codigo != 0) {
        Funciones::Mensaje(tasa.descripcion, QStringLiteral("ERROR"));
        return g;
    }
    // The rate sits in the same row as the answer code, so it is taken before `rs` is used for the
    // next query.
    g.tasaG = rs.field(QStringLiteral("TASA")).toDecimal();

    QString tipoPrecio = f.tipoPrecio;
    QString moneda = f.moneda;
    if (!db.consultar(SerieExportacion(f.serie), rs)) return g;
    // Code 1 means yes in this answer, while in the rate's answer above any code but 0 is a
    // refusal.
    if (db::leerRespuesta(rs).codigo == 1) {
        // An export goes without tax and in dollars, whatever was chosen.
        tipoPrecio = kTipoPrecioN;
        int usd = -1;
        for (int i = 0; i < f.monedas.size(); ++i)
            if (CodigoMoneda(f.monedas[i]) == QLatin1String("USD")) usd = i;
        // The form's own text is preferred so that its combo can find the row; the constant serves
        // when the series does not offer dollars. Both replaced values go back in the result, so
        // the form matches what is saved.
        moneda = usd >= 0 ? f.monedas[usd] : kMonedaExportacion;
        g.tipoPrecio = tipoPrecio;
        g.moneda = moneda;
    }

    // Must follow the export step, because the exemption is asked for the price type that will
    // really be saved.
    if (f.nuevo && e.fel) {
        if (!db.consultar(Exencion(f.serie, f.idCliente, LetraTipoPrecio(tipoPrecio)), rs)) return g;
        const QString mensaje = MensajeExencion(db::leerRespuesta(rs).codigo);
        if (!mensaje.isEmpty()) {
            Funciones::MostrarError(mensaje);
            // Brings the customer tab forward without pointing to one control, as the exemption
            // lies with the customer and not with a box.
            return alCliente(Foco::Ninguno);
        }
    }

    if (EsIntercompania(db, f.idCliente) && f.bodegaIC.codigo.isEmpty()) {
        Funciones::MostrarError(kSinBodegaDestino);
        return alCliente(Foco::IdBodegaIC);
    }

    // From here on nothing is refused. The payment, delivery text, currency and price type come
    // from the locals worked out above; copying them from the form would undo the export and
    // address rules.
    const DatosCliente& d = g.cliente.datos;
    Encabezado h;
    h.serie = f.serie;
    h.numero = f.numero;
    h.idCliente = f.idCliente;
    h.nombre = d.nombre;
    h.nit = d.nit;
    h.direccion = d.direccion;
    h.pago = pago;
    h.tasaG = *g.tasaG;
    h.dias = d.dias;
    h.usuario = e.usuario;
    h.entrega = entrega;
    // The date in the form counts only when this flag is set; otherwise the server's date is
    // saved.
    h.fechaEntrega = e.noProgramada ? f.fechaEntrega : e.fechaServidor;
    h.instrucciones = f.instrucciones;
    h.moneda = moneda;
    h.tipoPrecio = tipoPrecio;
    h.impuesto = f.impuesto;
    h.idVendedor = g.cliente.idVendedor;
    h.banco = f.banco;
    h.boleta = f.boleta;
    h.tasaRef = f.tasaRef;
    h.desglozar = f.desglozar;
    h.prensa = f.prensa;
    h.idTipoEntrega = f.idTipoEntrega;
    h.idTran = f.idTran;
    h.idDireccion = f.direccionEntrega.codigo;
    h.ocCliente = f.ocCliente;
    h.textoA01 = f.textoA01;
    h.textoA02 = f.textoA02;
    h.idBodegaIC = f.bodegaIC.codigo;
    h.idTC = f.idTC;
    h.tipo = f.tipo;
    h.vencimiento = f.vencimiento;
    g.grabado = db.grabar(Grabar(h, f.nuevo));
    return g;
}

// Has three outcomes: nothing when the read failed, `cerrar` set when the database refused or
// found no order, and a filled header otherwise. The caller must look at `cerrar` before using the
// header.
std::optional<LecturaEncabezado> CargarEncabezado(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(LeerEncabezado(serie, numero), rs)) return std::nullopt;
    LecturaEncabezado l;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (rs.eof() || r.codigo == 1) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"), ui::Icon::Critical);
        l.cerrar = true;
        return l;
    }
    const auto texto = [&rs](const char* columna) { return rs.text(QLatin1String(columna)); };
    EncabezadoLeido& h = l.encabezado;
    h.idCliente = texto("IdCliente");
    h.idVendedor = texto("IdVendedor");
    h.entrega = texto("Entrega");
    h.instrucciones = texto("Instrucciones");
    h.fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    h.fechaEntrega = rs.field(QStringLiteral("Fecha_Entrega")).toDate();
    h.tasaRef = rs.field(QStringLiteral("TasaRef")).toDecimal();
    // Built with the same function as the currency list, so the text can match an entry of the
    // combo.
    h.moneda = TextoMoneda(texto("IdMoneda"), texto("Moneda"));
    h.tipoPrecio = TextoTipoPrecio(texto("IDTIPOPRECIO"));
    h.impuesto = rs.field(QStringLiteral("PImpuesto")).toDecimal();
    h.banco = texto("Banco");
    h.boleta = texto("Boleta");
    h.ocCliente = texto("OCCliente");
    h.textoA01 = texto("TextoA01");
    h.textoA02 = texto("TextoA02");
    h.idTipoEntrega = texto("IdTipoEntrega");
    // The address keeps its text beside its code so that textoElegido can still show it when the
    // customer's list no longer has that code.
    h.direccion = {texto("IdDireccion"), texto("Entrega")};
    const db::Field vence = rs.field(QStringLiteral("fVencimiento"));
    // A null date leaves the field unset, and Grabar then leaves the due date out as well.
    if (!vence.isNull()) h.vencimiento = vence.toDate();
    h.transporte = {texto("IdTran"), texto("Transporte")};
    h.desglozar = texto("Desglozar") == QLatin1String("S");
    // Mirrors Grabar, which writes 1 or 0 in this column; any other number reads as unmarked.
    h.prensa = rs.field(QStringLiteral("Otros")).toDecimal() == base::Decimal(1);
    h.incoterm = {texto("IdTC"), texto("Iniciales")};
    h.bodegaIC = {texto("IdBodegaIC"), texto("BodegaIC")};
    h.tipo = texto("Tipo").trimmed();
    // Has the same form as the payment texts ValidarCliente builds, which is how that check finds
    // the saved type among those offered.
    h.pago = TextoPago(texto("IDTIPOPAGO"), texto("Pago"));
    return l;
}

}  // namespace frmMov_PedidosDataLogica
