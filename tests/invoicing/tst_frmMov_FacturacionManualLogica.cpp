/*
 * Calls manual invoicing with a lambda in place of the call that creates the invoice, so the data
 * row decides the answer and the test sees what would have been sent. A row passes the date check,
 * the number check and the send, and stops at the first that fails. The returned flag and the
 * number of recorded statements must agree, and the last message tells where the row ended.
 */
#include "invoicing/frmmov_facturacionmanual_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_FacturacionManualLogica;

// Manual numbering's "Facturar" with the invoice-creating call recorded: the date, then the number, are
// checked before anything is sent; the order is then sent, made or refused.
class tst_frmMov_FacturacionManualLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    void theFormChecksThenSends_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("estado");   // the call's answer
        QTest::addColumn<bool>("enviada");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        using E = CreacionFactura::Respuesta::Estado;
        const QDate dia(2026, 3, 2);
        QTest::newRow("made") << dia << "1,205" << int(E::Creada) << true << "" << "";
        QTest::newRow("no date, nor number: the date first") << QDate() << "" << int(E::Creada) << false << kFechaInvalida << "Error";
        QTest::newRow("no number") << dia << "abc" << int(E::Creada) << false << kNumeroInvalido << "Error";
        // A refusal and a failed call still count as sent, so the result is true for both: it
        // tells that the statement went out, not that an invoice exists.
        QTest::newRow("refused") << dia << "7" << int(E::Rechazada) << true << "EL NUMERO 7 YA FUE UTILIZADO" << "ERROR";
        QTest::newRow("the call failed") << dia << "7" << int(E::Fallo) << true << "" << "";
    }
    void theFormChecksThenSends()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, numero);
        QFETCH(int, estado);
        QFETCH(bool, enviada);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        std::vector<db::Statement> enviadas;
        const Crear crear = [&](const db::Statement& s) {
            enviadas.push_back(s);
            CreacionFactura::Respuesta r;
            r.estado = CreacionFactura::Respuesta::Estado(estado);
            // The description is filled in for every estado, so the empty message expected for
            // Creada and Fallo shows that only Rechazada displays it.
            r.descripcion = QStringLiteral("EL NUMERO 7 YA FUE UTILIZADO");
            return r;
        };
        // The data column carries a plain QDate, so an invalid one stands for no date and becomes
        // nullopt here.
        const std::optional<QDate> dia = fecha.isValid() ? std::optional<QDate>(fecha) : std::nullopt;
        QCOMPARE(FacturarManual(crear, QStringLiteral("PM"), 1, QStringLiteral("factura1"), QStringLiteral("run-1"), dia, numero), enviada);
        QCOMPARE(enviadas.size(), size_t(enviada ? 1 : 0));
        QCOMPARE(mensajes.lastText(), mensaje);
        if (!titulo.isEmpty()) QCOMPARE(mensajes.lastTitle(), titulo);
        if (numero == QLatin1String("1,205")) {
            // Reached only when the count above was right, so index 0 exists; the typed 1,205 goes
            // out without its comma and the date in ISO form.
            QCOMPARE(testsupport::LlamadasMemoria::parametro(enviadas[0], QStringLiteral("nxFactura")), QStringLiteral("1205"));
            QCOMPARE(testsupport::LlamadasMemoria::parametro(enviadas[0], QStringLiteral("FechaFactura")), QStringLiteral("2026-03-02"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_frmMov_FacturacionManualLogica)
#include "tst_frmMov_FacturacionManualLogica.moc"
