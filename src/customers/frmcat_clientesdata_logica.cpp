/*
 * Turns a customer record into what the window edits and back again: reads it from a result row,
 * checks it, describes its changes and builds the statements that store it. Nothing here keeps
 * state between calls; the caller holds the record as loaded and passes it back to Guardar next to
 * the edited one. Guardar checks first, then compares the two, then writes the customer and, when
 * there is something to tell, the log entry. Amounts travel as text in the record and go through
 * Numero both when compared and when sent, so the log and the stored value rest on the same
 * reading.
 */
#include "customers/frmcat_clientesdata_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include "base/texto.h"

#include <stdexcept>

namespace frmCat_ClientesDataLogica {

// Any tag other than "2", "3" or "4" shows the credit data, the empty one included. The answer
// also matters when saving: Cambios and SentenciaGrabar take it as creditoVisible and treat the
// customer as not blocked when it is false.
bool CreditoVisible(const QString& tag)
{
    return tag != QLatin1String("2") && tag != QLatin1String("3") && tag != QLatin1String("4");
}

bool SoloLectura(const QString& tag)
{
    return tag == QLatin1String("4");
}

// Tries the exact decimal reading first and falls back on the looser ANumero, which goes through a
// floating-point value, only when that fails. An exception in the fallback ends here as 0, so
// callers can use the result without handling errors.
base::Decimal Numero(const QString& texto)
{
    if (const auto d = base::Decimal::leer(texto)) return *d;
    try {
        return base::Decimal::deDouble(Funciones::ANumero(texto));
    } catch (const std::exception&) {
        // Beyond any amount (a pasted "1e999"): the server refuses what it cannot store.
        return 0;
    }
}

// Drops the zeros that carry no value after the decimal point: "12.50" becomes "12.5" and
// "1500.00" becomes "1500".
QString NumeroSimple(const base::Decimal& n)
{
    QString t = n.texto();
    // Only a text with a point is trimmed; without this test "100" would lose its zeros and become
    // "1".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A tiny negative such as "-0.00" is trimmed down to "-0", which is shown as a plain zero.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Reads the row the record set stands on and does not move it, so the caller must first make sure
// there is one. The fields linea1 and linea2 are not filled here; SentenciaGrabar sends them only
// for a new customer.
Cliente Leer(const db::RecordSet& rs)
{
    auto t = [&](const char* columna) { return rs.text(QLatin1String(columna)); };
    // "S" or "s" counts as yes; anything else, such as "N" or an empty text, counts as no.
    auto sn = [&](const char* columna) { return t(columna).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0; };
    Cliente c;
    c.nombre = t("Nombre");
    c.direccion = t("Direccion");
    c.telefono = t("Telefono");
    c.fax = t("Fax");
    c.nit = t("Nit");
    c.nif = t("Nif");
    c.mail = t("Mail");
    c.retenedor = rs.field(QStringLiteral("Retenedor")).toInt() != 0;
    c.idActividad = t("IdActividad");
    c.giro = t("Giro");
    c.vendedor = t("Vendedor");
    c.vendedorN = t("VendedorN");
    c.pagos = t("Pagos");
    c.financiero = t("Financiero");
    c.juridico = sn("Juridico");
    c.perceptor = sn("AgentePerceptor");
    c.excento = sn("Excento");
    c.distribuidor = sn("Distribuidor");
    c.general = t("General");
    c.contacto = t("Contacto");
    // Autoriza is a code, not a flag: 2 means blocked and every other value not blocked.
    // SentenciaGrabar writes it back as "2" or "1".
    c.bloqueado = rs.field(QStringLiteral("Autoriza")).toInt() == 2;
    c.limite = rs.field(QStringLiteral("Limite")).toDecimal().conMiles(2);
    c.dias = t("Dias");
    c.gracia = t("Gracia");
    // A null maximum stays an empty text, so the window can tell "none stated" from a stored 0.
    c.maxd = rs.field(QStringLiteral("MaxD")).isNull() ? QString() : NumeroSimple(rs.field(QStringLiteral("MaxD")).toDecimal());
    c.idSegmento = t("IdSegmento");
    c.segmento = t("Segmento");
    c.idCanal = t("IdCanal");
    c.canal = t("Canal");
    c.diaPago = t("Dia_Pago");
    c.detDesc = sn("DetDesc");
    c.fel = t("Fel");
    c.roc = rs.field(QStringLiteral("ROC")).toInt() != 0;
    c.feIdTipoDocumento = t("FEIdTipoDocumento");
    c.feTipoDocumento = t("FETipoDocumento");
    c.feNumeroDocumento = t("FENumeroDocumento");
    c.cardCode = t("CardCode");
    return c;
}

// Returns the message for the first rule broken, or nothing when the record may be saved. The
// order of the tests therefore decides which message the user sees when several fields are wrong.
// The mail may be left empty and is checked only when it has text; fields holding only blanks
// count as missing.
std::optional<QString> Revisar(const Cliente& c)
{
    if (c.nombre.trimmed().isEmpty()) return QStringLiteral("El nombre es un campo obligatorio");
    const QString mail = c.mail.trimmed();
    if (!mail.isEmpty() && !Funciones::ValidarEmail(mail)) return QStringLiteral("La direccion de email no es válida");
    if (c.direccion.trimmed().isEmpty()) return QStringLiteral("La direccion es un campo obligatorio");
    if (c.telefono.trimmed().isEmpty()) return QStringLiteral("El telefono es un campo obligatorio");
    if (c.nit.trimmed().isEmpty()) return QStringLiteral("El nit es un campo obligatorio");
    if (c.vendedor.isEmpty()) return QStringLiteral("Debe seleccionar un Vendedor");
    return std::nullopt;
}

// Writes one digit from 1 to 6 for each marked position, in ascending order: with the first and
// third marked the result is "13", and with none it is empty.
QString DiasPago(const std::array<bool, 6>& marcados)
{
    QString t;
    for (int i = 0; i < 6; ++i)
        if (marcados[size_t(i)]) t += QChar(u'1' + i);
    return t;
}

// The reverse of DiasPago: "13" marks positions 0 and 2. Digits are searched for, so their order
// or repetition makes no difference and other characters are ignored.
std::array<bool, 6> DiasMarcados(const QString& diaPago)
{
    std::array<bool, 6> m{};
    for (int i = 0; i < 6; ++i) m[size_t(i)] = diaPago.contains(QChar(u'1' + i));
    return m;
}

namespace {

QString siNo(bool b)
{
    return b ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Gathers the change text line by line, adding only the fields that differ. Each opening phrase
// must end in "[", because agregar supplies just the middle and closing brackets.
class Bitacora {
public:
    void texto(const char* inicio, const QString& antes, const QString& ahora)
    {
        if (antes != ahora) agregar(inicio, antes, ahora);
    }
    // Numbers compare as numbers: the value loaded is printed as a plain number, the new one as shown.
    void numero(const char* inicio, const QString& antes, const QString& ahora, bool ahoraComoNumero = false)
    {
        // Comparing the values keeps a mere change of format out of the log: "5" and "5.00" are
        // equal. Going from "5.00" to "7.50" logs "[5] a [7.50]", or "[5] a [7.5]" with
        // ahoraComoNumero.
        const base::Decimal a = Numero(antes), b = Numero(ahora);
        if (a != b) agregar(inicio, NumeroSimple(a), ahoraComoNumero ? NumeroSimple(b) : ahora);
    }
    void siNo(const char* inicio, bool antes, bool ahora)
    {
        // The qualified name is needed: inside the class, plain siNo would find this method and
        // not the function that gives "SI" or "NO".
        if (antes != ahora) agregar(inicio, frmCat_ClientesDataLogica::siNo(antes), frmCat_ClientesDataLogica::siNo(ahora));
    }
    // Appends the phrase without a line break, so it has to be the last one added.
    void final(const QString& frase) { t_ += frase; }
    const QString& resultado() const { return t_; }

private:
    void agregar(const char* inicio, const QString& antes, const QString& ahora)
    {
        t_ += QString::fromUtf8(inicio) + antes + QStringLiteral("] a [") + ahora + QStringLiteral("]\n");
    }
    QString t_;
};

}  // namespace

// Compares the record as loaded (i) with the edited one (a) and returns one line per difference
// found, or an empty text when there is none, which Guardar takes as no log entry to write.
// Seller, segment and channel are compared by their shown text, not by their code, so the log can
// be read without looking codes up.
QString Cambios(const Cliente& i, const Cliente& a, bool creditoVisible)
{
    Bitacora b;
    b.texto("El usuario modifico el nombre de [", i.nombre, a.nombre);
    b.texto("El usuario modifico la direccion de [", i.direccion, a.direccion);
    b.texto("El usuario modifico el telefono de [", i.telefono, a.telefono);
    b.texto("El usuario modifico el fax de [", i.fax, a.fax);
    b.texto("El usuario modifico el nit de [", i.nit, a.nit);
    b.texto("El usuario modifico el nif de [", i.nif, a.nif);
    b.texto("El usuario modifico el giro de [", i.giro, a.giro);
    b.texto("El usuario modifico el eMail de [", i.mail, a.mail);
    b.texto("El usuario modifico el encargado de Pagos de [", i.pagos, a.pagos);
    b.texto("El usuario modifico el Gerente General de [", i.general, a.general);
    b.texto("El usuario modifico el Gerente Financiero de [", i.financiero, a.financiero);
    b.texto("El usuario modifico el Vendedor de [", i.vendedorN, a.vendedorN);
    b.numero("El usuario modifico Los dias de credito de [", i.dias, a.dias);
    b.numero("El usuario modifico Los dias de gracia de [", i.gracia, a.gracia);
    b.numero("El usuario modifico el limite de credito de [", i.limite, a.limite);
    b.numero("El usuario modifico el maximo de descuento de [", i.maxd, a.maxd);
    b.texto("El usuario modifico el segmento de venta de [", i.segmento, a.segmento);
    b.texto("El usuario modifico el canal de venta de [", i.canal, a.canal);
    b.siNo("El usuario modifico si el cliente es excento de iva de [", i.excento, a.excento);
    b.siNo("El usuario modifico si el cliente es agente Perceptor [", i.perceptor, a.perceptor);
    b.siNo("El usuario modifico si el cliente es agente Retenedor [", i.retenedor, a.retenedor);
    b.siNo("El usuario modifico si el cliente es Distribuidor [", i.distribuidor, a.distribuidor);
    b.numero("El usuario modifico el escenario FEL de [", i.fel, a.fel, true);
    b.siNo("El usuario modifico si el cliente requiere orden de compra de [", i.roc, a.roc);
    b.texto("El usuario modifico el tipo de documento en factura electronica de [", i.feTipoDocumento, a.feTipoDocumento);
    b.texto("El usuario modifico el numero de documento en factura electronica de [", i.feNumeroDocumento, a.feNumeroDocumento);
    b.texto("El usuario modifico el Card Code de [", i.cardCode, a.cardCode);
    // The same condition decides Autoriza in SentenciaGrabar; change both together, or the log
    // would tell of a state other than the one stored.
    const bool bloqueado = creditoVisible && a.bloqueado;
    if (bloqueado != i.bloqueado)
        b.final(bloqueado ? QStringLiteral("El usuario bloqueo al cliente") : QStringLiteral("El usuario desbloqueo al cliente"));
    return b.resultado();
}

// Option "A" creates the customer and "B" changes the one named by codigo. Numeric fields arrive
// as text and are converted here, the whole-number ones through entero.
db::Statement SentenciaGrabar(const Cliente& c, bool nuevo, const QString& codigo, bool creditoVisible,
                              const QString& usuario)
{
    auto s = db::Statement::opcion(QStringLiteral("xopSetClientesI"), nuevo ? QStringLiteral("A") : QStringLiteral("B"));
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    auto entero = [](const QString& t) { return Numero(t).entero(); };
    // A new customer has no code yet, so the parameter is left out altogether.
    if (!nuevo) s.text(QStringLiteral("IdCliente"), codigo);
    s.text(QStringLiteral("Nombre"), c.nombre)
        .text(QStringLiteral("Direccion"), c.direccion)
        .text(QStringLiteral("Telefono"), c.telefono)
        .text(QStringLiteral("Fax"), c.fax)
        .text(QStringLiteral("Nit"), c.nit)
        .text(QStringLiteral("Nif"), c.nif)
        .text(QStringLiteral("Mail"), c.mail)
        .text(QStringLiteral("Retenedor"), c.retenedor ? QStringLiteral("1") : QStringLiteral("0"))
        .text(QStringLiteral("IdActividad"), c.idActividad)
        .text(QStringLiteral("Vendedor"), c.vendedor)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("Pagos"), c.pagos)
        .text(QStringLiteral("Financiero"), c.financiero)
        .text(QStringLiteral("Juridico"), sn(c.juridico))
        .text(QStringLiteral("Perceptor"), sn(c.perceptor))
        .text(QStringLiteral("Excento"), sn(c.excento))
        .text(QStringLiteral("Distribuidor"), sn(c.distribuidor))
        .text(QStringLiteral("General"), c.general)
        .text(QStringLiteral("Contacto"), c.contacto)
        .text(QStringLiteral("Autoriza"), creditoVisible && c.bloqueado ? QStringLiteral("2") : QStringLiteral("1"))
        .decimal(QStringLiteral("Limite"), Numero(c.limite))
        .integer(QStringLiteral("Dias"), entero(c.dias))
        .integer(QStringLiteral("Gracia"), entero(c.gracia))
        .decimal(QStringLiteral("MaxD"), Numero(c.maxd))
        .integer(QStringLiteral("IdSegmentoVTA"), entero(c.idSegmento))
        .integer(QStringLiteral("IdCanalVTA"), entero(c.idCanal))
        .text(QStringLiteral("Dia_Pago"), c.diaPago)
        .text(QStringLiteral("DetDesc"), sn(c.detDesc))
        .integer(QStringLiteral("Fel"), entero(c.fel))
        .integer(QStringLiteral("ROC"), c.roc ? 1 : 0)
        .text(QStringLiteral("FEIdTipoDocumento"), c.feIdTipoDocumento)
        .text(QStringLiteral("FENumeroDocumento"), c.feNumeroDocumento)
        .text(QStringLiteral("CardCode"), c.cardCode);
    // The two address lines go only with a creation; a change sends just the joined Direccion.
    if (nuevo) s.text(QStringLiteral("Linea1"), c.linea1).text(QStringLiteral("Linea2"), c.linea2);
    return s;
}

// The log entry uses the same procedure as the save, under option "D", and its text travels in the
// parameter called Despacho.
db::Statement SentenciaBitacora(const QString& codigo, const QString& usuario, const QString& cambios)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientesI"), QStringLiteral("D"))
        .text(QStringLiteral("IdCliente"), codigo)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("Despacho"), cambios);
}

db::Statement SentenciaCargar(const QString& codigo)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("B")).text(QStringLiteral("IdCliente"), codigo);
}

db::Statement SentenciaHistorial(const QString& codigo)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("F")).text(QStringLiteral("IdCliente"), codigo);
}

// Gives the record together with who created and last changed it, and when. A failed query and an
// unknown code both give nothing, so the caller cannot tell them apart from the result.
std::optional<Cargado> Cargar(shell::Llamadas& db, const QString& codigo)
{
    db::RecordSet rs;
    // The end-of-data test must come before Leer and the lambdas below, which read the current
    // row.
    if (!db.consultar(SentenciaCargar(codigo), rs) || rs.eof()) return std::nullopt;
    const auto usuario = [&rs](const char* campo) {
        return rs.field(QLatin1String(campo)).isNull() ? QStringLiteral("N/A") : rs.text(QLatin1String(campo));
    };
    const auto fecha = [&rs](const char* campo) {
        const db::Field f = rs.field(QLatin1String(campo));
        return f.isNull() ? QStringLiteral("NA") : customers::FechaHora(f);
    };
    return Cargado{Leer(rs), {usuario("IdUsuarioCrea"), fecha("FechaCrea"), usuario("IdUsuarioModifica"), fecha("FechaModifica")}};
}

// True only for exactly "S"; unlike the yes/no columns in Leer, a lowercase "s" does not count.
bool ActividadesFel(shell::Llamadas& db)
{
    return shell::LeerParametro(db, QStringLiteral("FelSVActividades")) == QLatin1String("S");
}

// Returns true only when every write needed was accepted. A broken rule is shown to the user and
// stops the save before the database is used.
bool Guardar(shell::Llamadas& db, const Cliente& inicial, const Cliente& c, bool nuevo, const QString& codigo, bool creditoVisible,
             const QString& usuario)
{
    if (const auto aviso = Revisar(c)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    // A creation has no earlier record to compare with, so it leaves no change entry.
    const QString cambios = nuevo ? QString() : Cambios(inicial, c, creditoVisible);
    // Both writes go through this one group object rather than through db, and without it nothing
    // is written.
    const std::unique_ptr<shell::Llamadas> cn = db.grupo();
    if (!cn) return false;
    if (!cn->grabar(SentenciaGrabar(c, nuevo, codigo, creditoVisible, usuario))) return false;
    // Reached only after the customer was accepted, so a refused save is not logged. With no
    // changes the customer is still written, and that alone decides the result.
    return cambios.isEmpty() || cn->grabar(SentenciaBitacora(codigo, usuario, cambios));
}

// Works on a copy, since replace alters the string it is called on. The break that ends the last
// logged line turns into a blank, which trimmed removes: "a\nb\n" gives "a b".
QString Cambio::enUnaLinea() const
{
    return QString(cambios).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

// A failed query gives nothing, while a customer without changes gives an empty list, so the
// caller can tell the two apart. Rows keep the order in which the server returns them.
std::optional<std::vector<Cambio>> Historial(shell::Llamadas& db, const QString& codigo)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaHistorial(codigo), rs)) return std::nullopt;
    std::vector<Cambio> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdUsuario")), customers::FechaHora(rs.field(QStringLiteral("Fecha"))),
                         rs.text(QStringLiteral("Cambios"))});
    return filas;
}

}  // namespace frmCat_ClientesDataLogica
