/*
 * Exercises the warehouse check-list, whose ticks are stored per report in reportes_bodegas, and
 * the window that shows an article's uses. Ticks are compared in the widget and in the database,
 * while the choice between all and active warehouses is kept per login in an ini file. The
 * database and the ini file are shared by the tests, and Qt Test runs them in declaration order,
 * so an earlier test's saved choice is still there later.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "consultahost.h"
#include "shell/frmsys_bodegas.h"
#include "shell/zusosarticulos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace consultatest;

// The warehouse check-list of a report, and the read-only article uses window.
class tst_frmSys_Bodegas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the ini file for this run and is deleted with the test object, so no real settings are
    // touched.
    QTemporaryDir dir;

    // Both windows under test name their list lvData, so one lookup serves them.
    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }
    // Writes each row as its code plus an asterisk when ticked, so "02*" means warehouse 02 is
    // selected.
    static QStringList filas(QWidget* w)
    {
        QStringList f;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
            auto* it = lista(w)->topLevelItem(i);
            f << it->text(0) + (it->checkState(0) == Qt::Checked ? QStringLiteral("*") : QString());
        }
        return f;
    }
    // string_agg gives NULL when there are no rows; coalesce turns that into an empty string. The
    // ordering inside it keeps the result stable, such as "01,02", whatever order the ticks were
    // made in.
    static QString enServidor(const QString& reporte)
    {
        return testsupport::sql(QStringLiteral("SELECT coalesce(string_agg(idbodega, ',' ORDER BY idbodega), '') FROM reportes_bodegas WHERE idreporte = '%1'").arg(reporte));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
    }
    void init()
    {
        messages.clear();
        // Reset before each test because one of them switches the session to ventas1.
        Sesion::gIdUsuario = QStringLiteral("admin");
    }
    void cleanup() { cerrarTodo(); }

    void everyTickIsSavedAtOnceUnderTheReport()
    {
        testsupport::sql("INSERT INTO reportes_bodegas VALUES ('R1', '02')");
        HostVentana host(QStringLiteral("frmRep_VenProd"));
        QPointer<frmSys_Bodegas> w = frmSys_Bodegas::Mostrar(host.protocolo(0), QStringLiteral("R1"));
        // No choice has been saved for admin yet, so the window starts by listing all warehouses.
        QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("opTodas"))->isChecked());
        QCOMPARE(filas(w), (QStringList{"01", "02*", "09"}));
        // Changing the check state is enough to store it; cAceptar is pressed only at the end, to
        // close the window.
        lista(w)->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(enServidor(QStringLiteral("R1")), QStringLiteral("01,02"));
        QCOMPARE(lista(w)->currentItem(), lista(w)->topLevelItem(0));
        // Marking the inactive ones replaces the selection instead of adding to it: 01,02 becomes
        // just 09.
        w->findChild<QPushButton*>(QStringLiteral("cMarcarInactivas"))->click();
        QCOMPARE(enServidor(QStringLiteral("R1")), QStringLiteral("09"));
        w->findChild<QPushButton*>(QStringLiteral("cMarcarActivas"))->click();
        QCOMPARE(filas(w), (QStringList{"01*", "02*", "09"}));
        QCOMPARE(enServidor(QStringLiteral("R1")), QStringLiteral("01,02"));
        w->findChild<QPushButton*>(QStringLiteral("cDesmarcarTodas"))->click();
        QCOMPARE(enServidor(QStringLiteral("R1")), QString());
        // Another report's selection is its own.
        QCOMPARE(enServidor(QStringLiteral("R2")), QString());
        w->findChild<QPushButton*>(QStringLiteral("cAceptar"))->click();
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
    }

    void activeOnlyIsRememberedPerLogin()
    {
        HostVentana host(QStringLiteral("frmRep_VenProd"));
        QPointer<frmSys_Bodegas> w = frmSys_Bodegas::Mostrar(host.protocolo(0), QStringLiteral("R3"));
        // Listing only active warehouses drops 09, so cMarcarTodas then ticks the listed 01 and 02
        // and leaves 09 unstored.
        w->findChild<QRadioButton*>(QStringLiteral("opActivas"))->setChecked(true);
        QCOMPARE(filas(w), (QStringList{"01", "02"}));
        w->findChild<QPushButton*>(QStringLiteral("cMarcarTodas"))->click();
        QCOMPARE(enServidor(QStringLiteral("R3")), QStringLiteral("01,02"));
        // The login is the ini section, which is what keeps one user's choice apart from
        // another's.
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("admin"), QStringLiteral("ListarBodegas"), QString()), QStringLiteral("1"));
        w->close();
        procesarCierre();

        QPointer<frmSys_Bodegas> otra = frmSys_Bodegas::Mostrar(host.protocolo(0), QStringLiteral("R3"));
        QVERIFY(otra->findChild<QRadioButton*>(QStringLiteral("opActivas"))->isChecked());
        otra->close();
        procesarCierre();
        Sesion::gIdUsuario = QStringLiteral("ventas1");
        QPointer<frmSys_Bodegas> ajena = frmSys_Bodegas::Mostrar(host.protocolo(0), QStringLiteral("R3"));
        QVERIFY(ajena->findChild<QRadioButton*>(QStringLiteral("opTodas"))->isChecked());
        // ventas1 has no saved choice and sees 09 again, yet 01 and 02 are still ticked: ticks
        // belong to the report, the filter to the login.
        QCOMPARE(filas(ajena), (QStringList{"01*", "02*", "09"}));
    }

    void buttonsDoNothingOnAnEmptyList()
    {
        // With every warehouse inactive and the active-only choice written for admin, the list
        // opens empty.
        testsupport::sql("UPDATE bodegas SET estado = 'I'");
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("admin"), QStringLiteral("ListarBodegas"), QStringLiteral("1"));
        HostVentana host(QStringLiteral("frmRep_VenProd"));
        QPointer<frmSys_Bodegas> w = frmSys_Bodegas::Mostrar(host.protocolo(0), QStringLiteral("R4"));
        QCOMPARE(lista(w)->topLevelItemCount(), 0);
        w->findChild<QPushButton*>(QStringLiteral("cMarcarTodas"))->click();
        QCOMPARE(enServidor(QStringLiteral("R4")), QString());
        QVERIFY(messages.boxes.isEmpty());
        // Makes the warehouses active again except 09, the one the first test expects to be
        // inactive.
        testsupport::sql("UPDATE bodegas SET estado = 'A' WHERE idbodega <> '09'");
    }

    void usesOfAPresentationWithTheirDetail()
    {
        HostVentana opener(QStringLiteral("frmCon_ArticulosCon"));
        QPointer<zUsosArticulos> w = zUsosArticulos::Mostrar(QStringLiteral("DETERGENTE EN POLVO"), QStringLiteral("BOLSA 1 KG"), QStringLiteral("1001"));
        // Mostrar receives no opener here, and the window that was already open stays usable.
        QVERIFY(opener.isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Usos de Articulo"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Articulo"))->text(), QStringLiteral("DETERGENTE EN POLVO"));
        auto* detalle = w->findChild<QPlainTextEdit*>(QStringLiteral("Detalle"));
        QCOMPARE(lista(w)->topLevelItemCount(), 2);
        // The first use's detail is shown on opening, before the test selects anything; afterwards
        // the text follows the current item.
        QCOMPARE(detalle->toPlainText(), QStringLiteral("Disolver 30 g por cada 5 litros de agua."));
        lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
        QCOMPARE(detalle->toPlainText(), QStringLiteral("Diluir 10 g por litro; no mezclar con cloro."));
        QVERIFY(detalle->isReadOnly());
        tecla(lista(w), Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!w);

        // An article without uses still opens its window, with an empty list and an empty detail.
        QPointer<zUsosArticulos> sinUsos = zUsosArticulos::Mostrar(QStringLiteral("ACEITE VEGETAL"), QString(), QStringLiteral("2001"));
        QCOMPARE(lista(sinUsos)->topLevelItemCount(), 0);
        QCOMPARE(sinUsos->findChild<QPlainTextEdit*>(QStringLiteral("Detalle"))->toPlainText(), QString());
    }
};

QTEST_MAIN(tst_frmSys_Bodegas)
#include "tst_frmSys_Bodegas.moc"
