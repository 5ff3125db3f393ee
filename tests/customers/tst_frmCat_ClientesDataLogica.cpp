/*
 * Exercises the customer window's rules as plain functions, without a window or a real database: a
 * loaded customer is changed in a few fields and the result compared. Cambios turns the
 * differences between two customers into log sentences, Revisar gives the first failed check, and
 * SentenciaGrabar builds the database call. Guardar joins check, record and log, here against an
 * in-memory recorder of calls. Where a slot has a twin ending in _data, Qt Test runs it once for
 * each row that the twin lists.
 */
#include "customers/frmcat_clientesdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ClientesDataLogica;

// QFETCH and addColumn carry Cliente through Qt's meta-type system, which needs this declaration
// at global scope and before the first use.
Q_DECLARE_METATYPE(frmCat_ClientesDataLogica::Cliente)

namespace {

// A customer as loaded from the test company's 00001.
Cliente cargado()
{
    Cliente c;
    c.nombre = QStringLiteral("COMERCIAL LA ESTRELLA, S.A.");
    c.direccion = QStringLiteral("5 AVENIDA 10-20 ZONA 1, GUATEMALA");
    c.telefono = QStringLiteral("2233-4455");
    c.nit = QStringLiteral("1234567-8");
    c.mail = QStringLiteral("compras@estrella.test");
    c.vendedor = QStringLiteral("001");
    c.vendedorN = QStringLiteral("VENDEDOR UNO");
    // Kept as the window shows it, with a thousands separator, so the tests can tell a comparison
    // by number from one by text.
    c.limite = QStringLiteral("10,000.00");
    c.dias = QStringLiteral("30");
    c.gracia = QStringLiteral("5");
    c.maxd = QStringLiteral("10");
    c.idSegmento = QStringLiteral("1");
    c.segmento = QStringLiteral("MAYORISTA");
    c.idCanal = QStringLiteral("1");
    c.canal = QStringLiteral("DIRECTO");
    // One digit for each marked day: the first, third and fifth, as paymentDays checks.
    c.diaPago = QStringLiteral("135");
    c.fel = QStringLiteral("1");
    c.feIdTipoDocumento = QStringLiteral("NIT");
    c.feTipoDocumento = QStringLiteral("NUMERO DE IDENTIFICACION TRIBUTARIA");
    return c;
}

// Parameter names in the order they were added, so comparing the list checks the order as well as
// the presence.
QStringList nombres(const db::Statement& s)
{
    QStringList n;
    for (const auto& p : s.params()) n << p.name;
    return n;
}

QString valor(const db::Statement& s, const QString& nombre)
{
    for (const auto& p : s.params())
        if (p.name == nombre) return QString::fromUtf8(p.value.wire());
    // A marker of its own, so a parameter that was not sent cannot pass for one sent empty.
    return QStringLiteral("<none>");
}

}  // namespace

// The customer window's decisions: its checks, the change-log sentences, the payment days and the
// parameters it sends.
class tst_frmCat_ClientesDataLogica : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the customer after the edit; the one before it is a fresh cargado(). Where c
    // is not reset between two rows, the later row builds on the earlier change.
    void sentencesOfASave_data()
    {
        QTest::addColumn<Cliente>("actual");
        QTest::addColumn<QString>("cambios");
        Cliente c = cargado();
        QTest::newRow("nothing changed") << c << QString();
        c = cargado();
        c.idSegmento = QStringLiteral("2");
        c.segmento = QStringLiteral("DETALLE");
        QTest::newRow("only the segment") << c << QStringLiteral("El usuario modifico el segmento de venta de [MAYORISTA] a [DETALLE]\n");
        c = cargado();
        // Limits are compared as numbers: 10000 and 10,000.00 are equal, so retyping gives no
        // sentence.
        c.limite = QStringLiteral("10000");
        QTest::newRow("the same limit retyped") << c << QString();
        c.limite = QStringLiteral("12,500.50");
        QTest::newRow("another limit: the old one plain, the new one as shown")
            << c << QStringLiteral("El usuario modifico el limite de credito de [10000] a [12,500.50]\n");
        c = cargado();
        c.bloqueado = true;
        // The field sentences end in a line feed and the block sentence does not, which is why it
        // has to come last.
        QTest::newRow("blocking alone, without a line feed") << c << QStringLiteral("El usuario bloqueo al cliente");
        c = cargado();
        // The scenario is also compared as a number: 01 equals 1 and is no change, while an empty
        // text reads as 0 and is logged as [1] to [0].
        c.fel = QStringLiteral("01");
        QTest::newRow("the same scenario written otherwise") << c << QString();
        c.fel = QStringLiteral("");
        QTest::newRow("the scenario printed as numbers") << c << QStringLiteral("El usuario modifico el escenario FEL de [1] a [0]\n");
        c = cargado();
        c.retenedor = true;
        c.roc = true;
        c.vendedor = QStringLiteral("002");
        c.vendedorN = QStringLiteral("VENDEDOR DOS");
        QTest::newRow("options as SI and NO, the seller by name")
            << c
            << QStringLiteral("El usuario modifico el Vendedor de [VENDEDOR UNO] a [VENDEDOR DOS]\n"
                              "El usuario modifico si el cliente es agente Retenedor [NO] a [SI]\n"
                              "El usuario modifico si el cliente requiere orden de compra de [NO] a [SI]\n");
        // Fields in the record's fixed order whatever was typed first; the block sentence last.
        c = cargado();
        // The card code is set first here but comes fifth in the text. The document type's
        // sentence follows from its description alone, as its code stays NIT, and the semicolon
        // and apostrophe of the name reach the log unaltered.
        c.cardCode = QStringLiteral("C-1");
        c.bloqueado = true;
        c.dias = QStringLiteral("45");
        c.nombre = QStringLiteral("LA ESTRELLA; O'HARA");
        c.giro = QStringLiteral("COMERCIO");
        c.feTipoDocumento = QStringLiteral("DOCUMENTO PERSONAL DE IDENTIFICACION");
        QTest::newRow("several, in order")
            << c
            << QStringLiteral("El usuario modifico el nombre de [COMERCIAL LA ESTRELLA, S.A.] a [LA ESTRELLA; O'HARA]\n"
                              "El usuario modifico el giro de [] a [COMERCIO]\n"
                              "El usuario modifico Los dias de credito de [30] a [45]\n"
                              "El usuario modifico el tipo de documento en factura electronica de [NUMERO DE IDENTIFICACION "
                              "TRIBUTARIA] a [DOCUMENTO PERSONAL DE IDENTIFICACION]\n"
                              "El usuario modifico el Card Code de [] a [C-1]\n"
                              "El usuario bloqueo al cliente");
    }
    void sentencesOfASave()
    {
        QFETCH(Cliente, actual);
        QFETCH(QString, cambios);
        // The loaded customer goes first and the edited one second; swapping them would reverse
        // every "de [..] a [..]".
        QCOMPARE(Cambios(cargado(), actual), cambios);
    }

    void unblockingAndTheHiddenCreditTab()
    {
        Cliente bloqueado = cargado();
        bloqueado.bloqueado = true;
        QCOMPARE(Cambios(bloqueado, cargado()), QStringLiteral("El usuario desbloqueo al cliente"));
        // Without the credit tab the customer is sent unblocked, and the log says what is sent.
        QCOMPARE(Cambios(cargado(), bloqueado, false), QString());
    }

    // From the empty customer on, c is carried from row to row: each row mends what the previous
    // one complained of, so the next notice reveals the next check. Moving a row would break those
    // below it.
    void checksInTheirOrder_data()
    {
        QTest::addColumn<Cliente>("cliente");
        QTest::addColumn<QString>("aviso");
        Cliente c = cargado();
        QTest::newRow("complete") << c << QString();
        c.mail.clear();
        QTest::newRow("a blank e-mail is accepted") << c << QString();
        c = Cliente{};
        QTest::newRow("empty: the name first") << c << QStringLiteral("El nombre es un campo obligatorio");
        c.nombre = QStringLiteral("  ");
        QTest::newRow("a blank name") << c << QStringLiteral("El nombre es un campo obligatorio");
        c.nombre = QStringLiteral("X");
        // The address is still empty here, so this notice shows that a malformed e-mail is
        // reported before a missing address.
        c.mail = QStringLiteral("abc");
        QTest::newRow("an e-mail without at sign") << c << QStringLiteral("La direccion de email no es válida");
        c.mail.clear();
        QTest::newRow("address") << c << QStringLiteral("La direccion es un campo obligatorio");
        c.direccion = QStringLiteral("CIUDAD");
        QTest::newRow("phone") << c << QStringLiteral("El telefono es un campo obligatorio");
        // Any such text satisfies the check: no digits are asked of the phone, nor of the tax
        // number below.
        c.telefono = QStringLiteral("N/A");
        QTest::newRow("tax number") << c << QStringLiteral("El nit es un campo obligatorio");
        c.nit = QStringLiteral("C/F");
        QTest::newRow("seller") << c << QStringLiteral("Debe seleccionar un Vendedor");
    }
    void checksInTheirOrder()
    {
        QFETCH(Cliente, cliente);
        QFETCH(QString, aviso);
        // No notice at all becomes an empty string, which is what the accepted rows expect.
        QCOMPARE(Revisar(cliente).value_or(QString()), aviso);
    }

    void paymentDays()
    {
        // A mark at index i gives the digit i + 1: indexes 0, 2 and 4 give 135, index 5 alone
        // gives 6, and no marks give an empty text.
        QCOMPARE(DiasPago({true, false, true, false, true, false}), QStringLiteral("135"));
        QCOMPARE(DiasPago({}), QString());
        QCOMPARE(DiasPago({false, false, false, false, false, true}), QStringLiteral("6"));
        const std::array<bool, 6> lmv{true, false, true, false, true, false};
        // Reading back does not depend on the order of the digits: 531 marks the same days as 135.
        QCOMPARE(DiasMarcados(QStringLiteral("531")), lmv);
        QCOMPARE(DiasMarcados(QString()), (std::array<bool, 6>{}));
    }

    // 'B' sends the code and the record's 33 values in their order; 'A' the same without the code, then
    // the new customer's address lines.
    void theUpdateAndTheCreateSendTheRecordInOrder()
    {
        const QStringList registro{"Nombre", "Direccion", "Telefono", "Fax", "Nit", "Nif", "Mail", "Retenedor", "IdActividad",
                                   "Vendedor", "IdUsuario", "Pagos", "Financiero", "Juridico", "Perceptor", "Excento",
                                   "Distribuidor", "General", "Contacto", "Autoriza", "Limite", "Dias", "Gracia", "MaxD",
                                   "IdSegmentoVTA", "IdCanalVTA", "Dia_Pago", "DetDesc", "Fel", "ROC", "FEIdTipoDocumento",
                                   "FENumeroDocumento", "CardCode"};
        // Guards the expected list itself, so a name lost from it is noticed before the statements
        // are compared.
        QCOMPARE(registro.size(), 33);
        Cliente c = cargado();
        c.bloqueado = true;
        const db::Statement b = SentenciaGrabar(c, false, QStringLiteral("00001"), true, QStringLiteral("admin"));
        QCOMPARE(b.functionName(), QStringLiteral("xopsetclientesi_b"));
        QCOMPARE(nombres(b), QStringList{"IdCliente"} + registro);
        QCOMPARE(valor(b, QStringLiteral("IdCliente")), QStringLiteral("00001"));
        // A blocked customer goes as 2 and an unblocked one as 1. The limit loses its thousands
        // separator but keeps its decimals, unlike in the log, where 10,000.00 becomes 10000.
        QCOMPARE(valor(b, QStringLiteral("Autoriza")), QStringLiteral("2"));
        QCOMPARE(valor(b, QStringLiteral("Limite")), QStringLiteral("10000.00"));
        QCOMPARE(valor(b, QStringLiteral("Retenedor")), QStringLiteral("0"));
        QCOMPARE(valor(b, QStringLiteral("Juridico")), QStringLiteral("N"));

        // The customer is still blocked at this point, so the 1 expected below for Autoriza comes
        // from the hidden credit tab and not from the data.
        c.linea1 = QStringLiteral("1 CALLE 2-3");
        c.dias.clear();
        c.idSegmento.clear();
        const db::Statement a = SentenciaGrabar(c, true, QString(), false, QStringLiteral("ventas1"));
        QCOMPARE(a.functionName(), QStringLiteral("xopsetclientesi_a"));
        QCOMPARE(nombres(a), registro + QStringList({"Linea1", "Linea2"}));
        // The credit tab hidden: the customer goes unblocked. Empty numbers are 0.
        QCOMPARE(valor(a, QStringLiteral("Autoriza")), QStringLiteral("1"));
        QCOMPARE(valor(a, QStringLiteral("Dias")), QStringLiteral("0"));
        QCOMPARE(valor(a, QStringLiteral("IdSegmentoVTA")), QStringLiteral("0"));
        QCOMPARE(valor(a, QStringLiteral("Linea1")), QStringLiteral("1 CALLE 2-3"));
    }

    void numbersAsTheRecordReadsThem()
    {
        // Numero drops the separators and NumeroSimple the idle decimals, so 12.50 is written
        // 12.5. Text is read up to the first character that does not fit, which makes 7x a 7.
        QCOMPARE(NumeroSimple(Numero(QStringLiteral("10,000.00"))), QStringLiteral("10000"));
        QCOMPARE(NumeroSimple(Numero(QStringLiteral("12.50"))), QStringLiteral("12.5"));
        QCOMPARE(NumeroSimple(Numero(QString())), QStringLiteral("0"));
        QCOMPARE(NumeroSimple(Numero(QStringLiteral("7x"))), QStringLiteral("7"));
        // This exceeds the range of a double, and the result is 0 rather than infinity.
        QCOMPARE(NumeroSimple(Numero(QStringLiteral("1e999"))), QStringLiteral("0"));
    }

    // "Grabar" on one session: the record, then the log of what changed since the window loaded it
    // (none for a new customer or an unchanged one). A failed check sends nothing; a refused record
    // writes no log.
    void aSaveWritesTheRecordThenItsLog_data()
    {
        // The number picks the preparation in the test slot: 0 changes the phone, 1 changes
        // nothing, 2 saves as new, 3 has the server refuse and 4 removes the seller. The list
        // holds the calls expected, in order.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("llamadas");
        QTest::addColumn<bool>("grabado");
        const QString registro = QStringLiteral("xopsetclientesi_b"), bitacora = QStringLiteral("xopsetclientesi_d");
        QTest::newRow("changed") << 0 << QStringList{registro, bitacora} << true;
        QTest::newRow("unchanged") << 1 << QStringList{registro} << true;
        QTest::newRow("new") << 2 << QStringList{QStringLiteral("xopsetclientesi_a")} << true;
        QTest::newRow("refused") << 3 << QStringList{registro} << false;
        QTest::newRow("no seller") << 4 << QStringList{} << false;
    }
    void aSaveWritesTheRecordThenItsLog()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, llamadas);
        QFETCH(bool, grabado);
        testsupport::MessageRecorder mensajes;
        testsupport::LlamadasMemoria db;
        const Cliente antes = cargado();
        Cliente ahora = antes;
        // The phone also differs for the new and the refused customer, so their missing log is due
        // to the kind of save and not to a lack of changes.
        if (caso != 1) ahora.telefono = QStringLiteral("2233-0000");
        if (caso == 4) ahora.vendedor.clear();
        // Only the refusal needs a prepared answer; the recorder accepts the calls of the other
        // cases by itself.
        if (caso == 3) db.responder(QStringLiteral("xopsetclientesi_b"), testsupport::rechazado(QStringLiteral("EL NIT YA EXISTE")));
        QCOMPARE(Guardar(db, antes, ahora, caso == 2, QStringLiteral("00001"), true, QStringLiteral("admin")), grabado);
        QCOMPARE(db.llamadas(), llamadas);
        if (llamadas.isEmpty()) QCOMPARE(mensajes.lastText(), QStringLiteral("Debe seleccionar un Vendedor"));
        if (caso == 3) QCOMPARE(mensajes.lastText(), QStringLiteral("EL NIT YA EXISTE"));
        if (caso == 0) {
            // Record and log share one group instead of opening one each.
            QCOMPARE(db.gruposAbiertos(), 1);
            // The log is the last statement sent, and its sentences travel in the parameter
            // Despacho.
            QCOMPARE(testsupport::LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("Despacho")),
                     QStringLiteral("El usuario modifico el telefono de [2233-4455] a [2233-0000]\n"));
        }
    }
};

// No application object is created, since nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(tst_frmCat_ClientesDataLogica)
#include "tst_frmCat_ClientesDataLogica.moc"
