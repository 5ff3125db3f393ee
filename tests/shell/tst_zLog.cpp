/*
 * Checks the zLog history window, which runs a given statement, lists its rows in a grid and runs
 * it again each time the user returns to it. The host is disabled while the log is open and
 * enabled after it closes. The first test adds a log row between returns, so its order of steps
 * matters.
 */
#include "consultahost.h"
#include "shell/zlog.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTableWidget>

using namespace consultatest;

class tst_zLog : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static db::Statement logCliente(const QString& cliente)
    {
        return db::Statement::opcion(QStringLiteral("xopGetClienteInterno"), QStringLiteral("03")).text(QStringLiteral("IdCliente"), cliente);
    }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void cleanup() { cerrarTodo(); }

    void listsTheHistoryAndReloadsOnEveryReturnWithoutDuplicates()
    {
        HostVentana host(QStringLiteral("frmCat_ClienteInternoCon"));
        QPointer<zLog> w = zLog::Mostrar(&host, logCliente(QStringLiteral("00004")), QStringLiteral("Log de cambios del cliente: 00004 - FERRETERIA O'HARA"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Log de cambios del cliente: 00004 - FERRETERIA O'HARA"));
        QVERIFY(!host.isEnabled());
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("super1"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("05-Mar-2024 16:40:30"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("MARGEN DEL SKU 1001 CAMBIO DE 12 A 15"));
        // The label shows the call as readable EXEC text, with its option and parameters quoted.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("logSQL"))->text(),
                 QStringLiteral("EXEC xopGetClienteInterno @Opcion='03', @IdCliente='00004'"));
        for (int i = 0; i < 2; ++i) {
            volverA(w);
        }
        // Reloading must replace the rows: appending would give 2 + 2 + 2 = 6 here.
        QCOMPARE(grid->rowCount(), 2);
        // Dated after the March entry, so it must appear in row 0: the newest change comes first.
        testsupport::sql("INSERT INTO clienteinterno_log (idcliente, idusuario, fecha, log) VALUES ('00004', 'admin', '2024-04-01', 'OTRO')");
        volverA(w);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("OTRO"));
        w->close();
        procesarCierre();
        QVERIFY(host.isEnabled());
    }

    void emptyAnswerShowsOnlyTheHeadingAndNoCallLeavesTheGrid()
    {
        HostVentana host(QStringLiteral("frmHost"));
        QPointer<zLog> w = zLog::Mostrar(&host, logCliente(QStringLiteral("00002")), QString());
        // An empty title falls back to this default, whose leading space is part of the text
        // compared.
        QCOMPARE(w->windowTitle(), QStringLiteral(" Log de Transacciones"));
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Log"));
        QVERIFY(messages.boxes.isEmpty());

        // Built without Mostrar, so it has no statement to run; a return to it must leave the grid
        // without rows.
        zLog sinLlamada;
        volverA(&sinLlamada);
        QCOMPARE(sinLlamada.findChild<QTableWidget*>(QStringLiteral("vsData"))->rowCount(), 0);
    }
};

QTEST_MAIN(tst_zLog)
#include "tst_zLog.moc"
