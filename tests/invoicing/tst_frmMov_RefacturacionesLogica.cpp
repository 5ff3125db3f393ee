/*
 * Drives the wizard's logic functions without a server: a test scripts the answer to a stored call
 * by its name, runs the function, then reads back both the parameters that were sent and the
 * message box that was shown. The script has to be in place before the function runs, because the
 * answer is taken during the call. Results come back as optionals or small structs, so a refusal
 * shows as an empty value plus a recorded message.
 */
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_RefacturacionesLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The re-invoicing wizard's actions answered from memory: the invoice's look-up, "Siguiente" and "Re
// Facturar" with its reasons, confirmation and the server's answer.
class tst_frmMov_RefacturacionesLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // Builds the server's one-row answer. A null desc becomes an SQL null, which is a different
    // case from an empty text; the new invoice FF-77 and the note 31 are fixed, so the accepted
    // row can expect "FF-77 31".
    static db::RecordSet respuesta(const char* error, const char* desc)
    {
        return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar}, {QStringLiteral("SERIE"), db::tipo::varchar},
                      {QStringLiteral("NUMERO"), db::tipo::int4}, {QStringLiteral("eNC"), db::tipo::int4}},
                     {{QString::fromLatin1(error), desc ? db::ValorMemoria(QString::fromUtf8(desc)) : std::nullopt, QStringLiteral("FF"),
                       QStringLiteral("77"), QStringLiteral("31")}});
    }

private slots:
    // Qt Test runs this before each test function and each data row, so lastText() cannot return a
    // box left by the row before.
    void init() { mensajes.clear(); }

    // The look-up sends the series as its first five characters; nothing found is told apart from a
    // failed call, and a number that is not one sends nothing.
    void theInvoicesLookUp()
    {
        LlamadasMemoria db;
        // This answer serves a single call: the look-up of 12 uses it up, and the look-up of 13
        // below then gets no row.
        db.responderUnaVez(QStringLiteral("xopgetfacturas_1"),
                           filas({{QStringLiteral("TNOMBRE"), db::tipo::varchar}, {QStringLiteral("TNIT"), db::tipo::varchar},
                                  {QStringLiteral("FECHA"), db::tipo::timestamp}, {QStringLiteral("IDVENDEDOR"), db::tipo::varchar},
                                  {QStringLiteral("NOMBRE"), db::tipo::varchar}},
                                 {{QStringLiteral("COMERCIAL LA ESTRELLA"), QStringLiteral("1234567-8"), QStringLiteral("2026-03-02 10:00:00"),
                                   QStringLiteral("001"), QStringLiteral("ANA LOPEZ")}}));
        const QString item = ItemSerie(QStringLiteral("FF"), QStringLiteral("FACTURAS"));
        const Busqueda b = BuscarFactura(db, item, QStringLiteral("12"));
        QVERIFY(b.leida && b.factura);
        QCOMPARE(b.factura->vendedor, QStringLiteral("001 - ANA LOPEZ"));
        // "FF" is padded with three blanks to fill the five characters. The re-invoicing call
        // further down expects the bare "FF" instead, so the two calls must not share one expected
        // value.
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetfacturas_1")), QStringLiteral("SERIE")), QStringLiteral("FF   "));
        const Busqueda nada = BuscarFactura(db, item, QStringLiteral("13"));
        QVERIFY(nada.leida && !nada.factura);
        // From here the call itself fails, so leida turns false; with 13 it stayed true and only
        // factura was empty.
        db.fallar(QStringLiteral("xopgetfacturas_1"), QStringLiteral("sin servidor"));
        QVERIFY(!BuscarFactura(db, item, QStringLiteral("14")).leida);

        QVERIFY(!RevisarNumero(QStringLiteral("abc")));
        QCOMPARE(mensajes.lastText(), kIngreseNumero);
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        QVERIFY(RevisarNumero(QStringLiteral("12")));
        // A refused step gives an empty optional and a box titled in capitals, unlike the "Error"
        // of the number check; the comparison is case-sensitive.
        QVERIFY(!AvanzarPaso(0, false));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(AvanzarPaso(0, true).value_or(-1), 1);
    }

    // "Re Facturar": without a reason or the confirmation nothing is sent; the server's refusal is its
    // ERRDESC (or the code's text); accepted, the new invoice and the note come back.
    void reinvoicingNeedsAReasonAndTheConfirmation_data()
    {
        QTest::addColumn<bool>("motivo");
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("enviada");
        QTest::addColumn<QString>("mensaje");
        // An empty mensaje stands for success: the test then expects a result, and otherwise
        // expects none and compares the last box with the text.
        QTest::newRow("done") << true << true << "0" << "" << true << "";
        QTest::newRow("no reason") << false << true << "0" << "" << false << kSinMotivo;
        // The question is itself a recorded box, so after a "No" the last text is still the
        // confirmation.
        QTest::newRow("not confirmed") << true << false << "0" << "" << false << TextoConfirmacion();
        QTest::newRow("refused") << true << true << "2" << "LA FACTURA YA FUE CERTIFICADA" << true << "LA FACTURA YA FUE CERTIFICADA";
        QTest::newRow("refused without text") << true << true << "5" << "" << true << "Error 5";
    }
    void reinvoicingNeedsAReasonAndTheConfirmation()
    {
        QFETCH(bool, motivo);
        QFETCH(bool, confirma);
        QFETCH(QString, error);
        QFETCH(QString, desc);
        QFETCH(bool, enviada);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        // Holds the UTF-8 bytes in a named variable because respuesta() receives a bare pointer
        // into them.
        const QByteArray d = desc.toUtf8();
        db.responder(QStringLiteral("xopsetrefactura_a"), respuesta(error.toLatin1().constData(), desc.isEmpty() ? nullptr : d.constData()));
        mensajes.answer(confirma ? ui::Answer::Yes : ui::Answer::No);
        // One flag sets both fecha and precios and leaves the other reason at its default, hence
        // the S, N, S expected for MOTIVO_A to MOTIVO_C.
        const std::optional<Refactura> r = Refacturar(db, ItemSerie(QStringLiteral("FF"), QStringLiteral("FACTURAS")), QStringLiteral("12"),
                                                      QStringLiteral("admin"), {.fecha = motivo, .precios = motivo}, QStringLiteral("CAMBIO"));
        // A refusal by the server still counts as one call; a missing reason or a "No" must leave
        // the log empty.
        QCOMPARE(db.llamadas().size(), enviada ? 1 : 0);
        QCOMPARE(bool(r), mensaje.isEmpty());
        if (!mensaje.isEmpty()) QCOMPARE(mensajes.lastText(), mensaje);
        if (r) {
            QCOMPARE(QStringLiteral("%1-%2 %3").arg(r->serie).arg(r->numero).arg(r->idNcr), QStringLiteral("FF-77 31"));
            const db::Statement* s = db.ultima(QStringLiteral("xopsetrefactura_a"));
            const auto p = [s](const char* n) { return LlamadasMemoria::parametro(*s, QLatin1String(n)); };
            QCOMPARE(QStringList({p("SERIE"), p("NUMERO"), p("MOTIVO_A"), p("MOTIVO_B"), p("MOTIVO_C"), p("OBSER")}),
                     QStringList({"FF", "12", "S", "N", "S", "CAMBIO"}));
        }
    }
};

// Runs without a GUI application, so the code under test must not create widgets here; the
// recorder answers the message boxes.
QTEST_GUILESS_MAIN(tst_frmMov_RefacturacionesLogica)
#include "tst_frmMov_RefacturacionesLogica.moc"
