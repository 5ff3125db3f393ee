#include "invoicing/frmmov_notascreditocon_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_NotasCreditoConLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// Builds a reply of one row whose Error column holds the text, the form in which the procedures
// report a refusal.
db::RecordSet error(const QString& texto)
{
    return filas({QStringLiteral("Error")}, {{texto}});
}

}  // namespace

// The note form's actions answered from memory: the invoice's look-up and its checks, the note's number,
// a line's save, the issue's checks and the reprint's look-up.
class tst_frmMov_NotasCreditoConLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Qt calls this before each test and each data row. The recorder lives as long as the test
    // object, so without it lastText() could match a message left by the previous row.
    void init() { mensajes.clear(); }

    // The invoice: checked before anything is sent, then read; the server's text is shown under the
    // program's name and nothing is loaded.
    void theInvoiceIsCheckedThenRead_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("numero");
        // Text put in the reply's Error column; empty means the server accepts the invoice.
        QTest::addColumn<QString>("respuesta");   // '19''s Error
        QTest::addColumn<bool>("leida");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("found") << "FF" << "12" << "" << true << "" << "";
        // The reply is left without an error here and in the next row, so the refusal can come
        // only from the check made before the call. Such local refusals carry the title "Error".
        QTest::newRow("no series: nothing sent") << "" << "12" << "" << false << "Debe Seleccionar una Serie" << "Error";
        QTest::newRow("no number: nothing sent") << "FF" << "0" << "" << false << "Ingrese un numero valido" << "Error";
        QTest::newRow("refused") << "FF" << "12" << "LA FACTURA ESTA ANULADA" << false << "LA FACTURA ESTA ANULADA" << "Moravel Ventas";
    }
    void theInvoiceIsCheckedThenRead()
    {
        QFETCH(QString, serie);
        QFETCH(QString, numero);
        QFETCH(QString, respuesta);
        QFETCH(bool, leida);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        LlamadasMemoria db;
        // The full reply is prepared for every row, even those that must not ask for it: if a
        // local check were missing, an invoice would load and the row would fail.
        db.responder(QStringLiteral("xopgetfacturas_19"),
                     filas({{QStringLiteral("Error"), db::tipo::varchar}, {QStringLiteral("tNombre"), db::tipo::varchar},
                            {QStringLiteral("Fecha"), db::tipo::timestamp}, {QStringLiteral("IdMoneda"), db::tipo::varchar},
                            {QStringLiteral("Moneda"), db::tipo::varchar}, {QStringLiteral("Total"), db::tipo::numeric}},
                           {{respuesta, QStringLiteral("COMERCIAL LA ESTRELLA"), QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("Q"),
                             QStringLiteral("QUETZALES"), QStringLiteral("1120.00")}}));
        const std::optional<Factura> f = LeerFactura(db, serie, numero);
        QCOMPARE(bool(f), leida);
        // The whole "or" condition decides between 0 and 1. FF with number 0 expects no call; FF
        // with 12 expects one, also in the refused row, because there the refusal comes in the
        // reply.
        QCOMPARE(db.llamadas().size(), serie.isEmpty() || numero == QLatin1String("0") ? 0 : 1);
        QCOMPARE(mensajes.lastText(), mensaje);
        if (!titulo.isEmpty()) QCOMPARE(mensajes.lastTitle(), titulo);
        if (f) {
            // The amount keeps its two decimals: the numeric 1120.00 must come back as "1120.00",
            // not "1120".
            QCOMPARE(f->idMoneda + QLatin1Char(' ') + f->total.texto(), QStringLiteral("Q 1120.00"));
            // Dereferencing the last call is sound here because the count compared above has
            // already shown that it was made.
            QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetfacturas_19")), QStringLiteral("Numero")), QStringLiteral("12"));
        }
    }

    // The note's number: '15' where the key SAP exists, '04' otherwise; a refusal or no number gives none.
    void theNotesNumberFollowsSap()
    {
        LlamadasMemoria db;
        // Both procedures give the same number, 31, so the result cannot tell which one was used;
        // the list of calls compared further down does.
        const auto numero = filas({{QStringLiteral("Error"), db::tipo::varchar}, {QStringLiteral("IdNC"), db::tipo::int4}},
                                  {{QString(), QStringLiteral("31")}});
        db.responder(QStringLiteral("xopsetfacturas_15"), numero);
        db.responder(QStringLiteral("xopsetfacturas_04"), numero);
        // This reply serves a single look-up, which lets the next one find the key absent.
        db.responderUnaVez(QStringLiteral("xopgetparametro"), filas({{QStringLiteral("Existe"), db::tipo::int4}}, {{QStringLiteral("1")}}));
        // An absent number becomes 0 and fails the comparison, instead of an empty optional being
        // read.
        QCOMPARE(NumeroNota(db, QStringLiteral("admin")).value_or(0), 31);
        db.responderUnaVez(QStringLiteral("xopgetparametro"), filas({{QStringLiteral("Existe"), db::tipo::int4}}, {{QStringLiteral("0")}}));
        QCOMPARE(NumeroNota(db, QStringLiteral("admin")).value_or(0), 31);
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopgetparametro"), QStringLiteral("xopsetfacturas_15"), QStringLiteral("xopgetparametro"),
                                             QStringLiteral("xopsetfacturas_04")}));
        // Takes the place of the earlier reply for this procedure. The refusal comes with IdNC 0,
        // and the result must be empty rather than a note numbered 0.
        db.responder(QStringLiteral("xopsetfacturas_04"), filas({QStringLiteral("Error"), QStringLiteral("IdNC")},
                                                                {{QStringLiteral("NO HAY CORRELATIVO DE NOTAS"), QStringLiteral("0")}}));
        QVERIFY(!NumeroNota(db, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("NO HAY CORRELATIVO DE NOTAS"));
    }

    // A line: a blank description sends nothing and sends the cursor back to it; new is '05', a change '06'.
    void aLineIsCheckedThenWritten()
    {
        LlamadasMemoria db;
        // Three blanks count as no description, so testing for an empty string would not be
        // enough.
        QCOMPARE(int(GrabarLinea(db, true, 31, 0, QStringLiteral("1"), QStringLiteral("   "), QStringLiteral("10"))),
                 int(LineaGrabada::RevisarDescripcion));
        QVERIFY(db.llamadas().isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("La descripcion es Obligatoria"));
        // No reply was prepared for this procedure: a save that brings back no error text counts
        // as done.
        QCOMPARE(int(GrabarLinea(db, true, 31, 0, QStringLiteral("1"), QStringLiteral("DESCUENTO"), QStringLiteral("10"))), int(LineaGrabada::Grabada));
        db.responder(QStringLiteral("xopsetfacturas_06"), error(QStringLiteral("LA NOTA YA FUE EMITIDA")));
        QCOMPARE(int(GrabarLinea(db, false, 31, 5, QStringLiteral("1.00"), QStringLiteral("DESCUENTO"), QStringLiteral("12.50"))),
                 int(LineaGrabada::Rechazada));
        // Two calls for three attempts: the blank description left no trace.
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetfacturas_05"), QStringLiteral("xopsetfacturas_06")}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA NOTA YA FUE EMITIDA"));
    }

    // "Imprimir": a transaction and a total other than 0 before anything is sent; '07''s refusal leaves
    // the note as it was (not issued, nothing printed, the profile not even read).
    void theIssueIsCheckedAndARefusalIssuesNothing()
    {
        LlamadasMemoria db;
        // The total is valid here, so the missing transaction alone explains the refusal.
        QVERIFY(!EmitirNota(db, QStringLiteral("FF"), QStringLiteral("12"), QString(), 31, QStringLiteral("10.00"), QStringLiteral("admin")).emitida);
        QCOMPARE(mensajes.lastText(), QStringLiteral("Seleccione una serie para nota de credito/debito"));
        // The total arrives as text, and "0.00" has to be recognised as zero by its value.
        QVERIFY(!EmitirNota(db, QStringLiteral("FF"), QStringLiteral("12"), QStringLiteral("NC"), 31, QStringLiteral("0.00"), QStringLiteral("admin")).emitida);
        QCOMPARE(mensajes.lastText(), QStringLiteral("El Valor de la nota de credito/debito no puede ser cero."));
        QVERIFY(db.llamadas().isEmpty());
        db.responder(QStringLiteral("xopsetfacturas_07"), error(QStringLiteral("LA NOTA EXCEDE EL SALDO DE LA FACTURA")));
        // The thousands separator in "1,500.00" must not make the amount read as zero; the call
        // reaching the server shows that it passed.
        QVERIFY(!EmitirNota(db, QStringLiteral("FF"), QStringLiteral("12"), QStringLiteral("NC"), 31, QStringLiteral("1,500.00"), QStringLiteral("admin"))
                     .emitida);
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetfacturas_07")});
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA NOTA EXCEDE EL SALDO DE LA FACTURA"));
    }

    // Deleting a line is asked first; "No" sends nothing.
    void deletingALineIsAsked()
    {
        LlamadasMemoria db;
        // The answer has to be set before the call, because the question is asked inside it.
        mensajes.answer(ui::Answer::No);
        QVERIFY(!QuitarLinea(db, 5));
        QVERIFY(db.llamadas().isEmpty());
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(QuitarLinea(db, 5));
        // The line's identifier 5 travels as the parameter IdTabla, in text form.
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopdelnotacreditodet1")), QStringLiteral("IdTabla")), QStringLiteral("5"));
        QCOMPARE(mensajes.boxes.first().text, QStringLiteral("Esta seguro de eliminar la linea seleccionada"));
    }

    // The reprint finds no note: told, and nothing else is read.
    void theReprintOfAMissingNote()
    {
        LlamadasMemoria db;
        // A reply with its column but no rows is how a note that does not exist looks.
        db.responder(QStringLiteral("xopgetfacturas_46"), filas({{QStringLiteral("IdNCR"), db::tipo::int4}}));
        ReimprimirNota(db, QStringLiteral("NC"), QStringLiteral("99"));
        QCOMPARE(mensajes.lastText(), kNoExiste);
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopgetfacturas_46")});
    }
};

// Starts the tests with no graphical application, which is enough because messages go to the
// recorder. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file.
QTEST_GUILESS_MAIN(tst_frmMov_NotasCreditoConLogica)
#include "tst_frmMov_NotasCreditoConLogica.moc"
