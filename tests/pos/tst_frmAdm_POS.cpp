// The workstation's counter settings: [POS] of Vexa.ini read into the window and written back on "Grabar".
#include "base/ini.h"
#include "base/globales.h"
#include "platform/printercontrol.h"
#include "pos/frmadm_pos_logica.h"
#include "pos/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace consultatest;

// Each test that needs the window opens a fresh one through the registry, drives its controls by
// object name and then reads the ini file back. The database and the ini path are set once in
// initTestCase. The ini file itself is removed before every test and every data row, so no test
// depends on keys left by another.
class tst_frmAdm_POS : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Held as a member because the folder is deleted with its contents when this object goes, and
    // the ini path points into it for the whole run.
    QTemporaryDir carpeta;

    static QWidget* abrir(HostVentana& menu)
    {
        // The lookup of VA0 is dereferenced at once, so the windows must be registered first,
        // which initTestCase does with pos::Registrar.
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VA0")), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, w, false);
        return w;
    }
    static QComboBox* combo(QWidget* w, const char* n) { return w->findChild<QComboBox*>(QLatin1String(n)); }
    static QLineEdit* caja(QWidget* w, const char* n) { return w->findChild<QLineEdit*>(QLatin1String(n)); }
    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }
    // Ids come back in row order, so comparing the result checks the order of the list as well as
    // the ticks.
    static QStringList marcadas(QWidget* w)
    {
        QStringList ids;
        QTreeWidget* lv = lista(w);
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            if (lv->topLevelItem(i)->checkState(0) == Qt::Checked) ids << lv->topLevelItem(i)->text(0);
        return ids;
    }
    static void grabar(QWidget* w)
    {
        // click() runs directly connected slots before it returns, and does nothing on a disabled
        // button.
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        procesarCierre();
    }
    QString ini(const QString& clave) const
    {
        return Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("POS"), clave, QStringLiteral("<none>"));
    }
    // The keys of [POS] in the order they stand in the file.
    QStringList clavesEnOrden() const
    {
        QFile f(Sesion::gRutaIni);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList claves;
        bool enPos = false;
        for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QString t = l.trimmed();
            // Every section header switches the flag on or off. After "[FAC]" a line such as
            // PRNFACTURAS=X is skipped, and after "[POS]" the text before the first '=' is
            // collected.
            if (t.startsWith(QLatin1Char('['))) enPos = t == QLatin1String("[POS]");
            else if (enPos && t.contains(QLatin1Char('='))) claves << t.section(QLatin1Char('='), 0, 0);
        }
        return claves;
    }

private slots:
    void initTestCase()
    {
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        // A fixed list keeps the combo counts and positions independent of the printers on the
        // machine running the test.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{"TICKET-1", "LASER-2"}; });
        testsupport::freshDatabase();
        // Ids that a substring test would confuse with 10, and one no longer in use.
        testsupport::sql(QStringLiteral("INSERT INTO bodegas (idbodega, nombre) VALUES ('1', 'UNO'), ('0', 'CERO'), "
                                        "('10', 'DIEZ'), ('2', 'DOS'), ('9', 'INACTIVA')"));
        testsupport::sql(QStringLiteral("UPDATE bodegas SET estado = 'I' WHERE idbodega = '9'"));
        pos::Registrar();
    }
    void init()
    {
        messages.clear();
        // Removing a file that isn't there just returns false. salirWritesNothing relies on
        // starting without one.
        QFile::remove(Sesion::gRutaIni);
    }
    // Runs even when a failed check has left the test function early.
    void cleanup() { cerrarTodo(); }

    void anEmptyFileOpensBlankAndWritesTheNineKeysInOrder()
    {
        // The same key name is also one of the [POS] keys, so a mix-up between sections would show
        // here.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FAC"), QStringLiteral("PRNFACTURAS"), QStringLiteral("X"));
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        QCOMPARE(w->windowTitle(), QStringLiteral("Configuracion de POS"));
        QVERIFY(caja(w, "Pedido")->text().isEmpty());
        QVERIFY(caja(w, "PX")->text().isEmpty());
        QCOMPARE(combo(w, "TipoPOS")->currentText(), QStringLiteral("Estandar"));
        QVERIFY(marcadas(w).isEmpty());
        // Active warehouses only, by id.
        QStringList ids;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) ids << lista(w)->topLevelItem(i)->text(0);
        // The ids sort as text, so 10 stands before 2. 01 and 02 come with the fresh database, and
        // 9 is absent because it was set to I.
        QCOMPARE(ids, (QStringList{"0", "01", "02", "1", "10", "2"}));
        QCOMPARE(lista(w)->headerItem()->text(1), QStringLiteral("BODEGA"));
        QCOMPARE(combo(w, "prnPedidos")->count(), 2);
        QCOMPARE(combo(w, "prnFacturas")->itemText(1), QStringLiteral("LASER-2"));

        const QString carpetaPng = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // Skipped unless the variable is set; once it is, a picture that can't be saved fails the
        // test.
        if (!carpetaPng.isEmpty()) QVERIFY(w->grab().save(carpetaPng + QStringLiteral("/frmAdm_POS.png")));

        grabar(w);
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(clavesEnOrden(), (QStringList{"PEDIDO", "PRNPEDIDOS", "PRNFACTURAS", "BODEGAS", "PX", "PY", "FX",
                                               "FY", "TipoPOS"}));
        // PX was left blank in the window and is stored as 0, the rule that the "empty" data row
        // checks directly.
        QCOMPARE(ini(QStringLiteral("PX")), QStringLiteral("0"));
        QCOMPARE(ini(QStringLiteral("TipoPOS")), QStringLiteral("E"));
        QCOMPARE(ini(QStringLiteral("BODEGAS")), QString());
        // The other sections stay.
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("FAC"), QStringLiteral("PRNFACTURAS"), {}),
                 QStringLiteral("X"));
    }

    void storedSettingsAreShownAndWrittenBack()
    {
        // VIEJA is not among the fixed printers, and the warehouse list ends in a blank.
        const std::pair<const char*, const char*> guardado[] = {
            {"PEDIDO", "POS"}, {"PRNPEDIDOS", "VIEJA"}, {"PRNFACTURAS", "LASER-2"}, {"BODEGAS", "10 2 "},
            {"PX", "0.5"},     {"PY", "1"},             {"FX", "2"},                {"FY", "3"},
            {"TipoPOS", "A"}};
        for (const auto& [k, v] : guardado)
            Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QLatin1String(k), QLatin1String(v));
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        QCOMPARE(caja(w, "Pedido")->text(), QStringLiteral("POS"));
        QCOMPARE(caja(w, "PX")->text(), QStringLiteral("0.5"));
        QCOMPARE(combo(w, "TipoPOS")->currentText(), QStringLiteral("Avanzado"));
        // A printer no longer installed still shows as stored.
        QCOMPARE(combo(w, "prnPedidos")->currentText(), QStringLiteral("VIEJA"));
        QCOMPARE(combo(w, "prnFacturas")->currentText(), QStringLiteral("LASER-2"));
        // Whole ids: 10 does not tick 1 or 0.
        QCOMPARE(marcadas(w), (QStringList{"10", "2"}));

        // Ticking selects the row; the list order decides the stored order.
        QTreeWidgetItem* cero = lista(w)->topLevelItem(0);
        // Changing a check state from code doesn't move the current item in Qt, so the next check
        // passes only if the window reacts to the tick.
        cero->setCheckState(0, Qt::Checked);
        QCOMPARE(lista(w)->currentItem(), cero);
        caja(w, "Pedido")->clear();
        // Key events are used so that the text goes through the box's input handling: "pv" ends up
        // stored as PV. Without the clear() above, the letters would be added to the stored POS.
        QTest::keyClicks(caja(w, "Pedido"), QStringLiteral("pv"));
        caja(w, "PX")->setText(QStringLiteral("1,5"));
        caja(w, "FY")->setText(QStringLiteral("abc"));
        // Index 0 must still be TICKET-1 although VIEJA is being shown, as the stored value below
        // proves.
        combo(w, "prnPedidos")->setCurrentIndex(0);
        combo(w, "TipoPOS")->setCurrentIndex(0);
        grabar(w);

        QCOMPARE(ini(QStringLiteral("PEDIDO")), QStringLiteral("PV"));
        QCOMPARE(ini(QStringLiteral("PRNPEDIDOS")), QStringLiteral("TICKET-1"));
        QCOMPARE(ini(QStringLiteral("BODEGAS")), QStringLiteral("0 10 2"));   // the reader trims the last blank
        QCOMPARE(ini(QStringLiteral("PX")), QStringLiteral("1.5"));
        QCOMPARE(ini(QStringLiteral("FY")), QStringLiteral("0"));
        QCOMPARE(ini(QStringLiteral("TipoPOS")), QStringLiteral("E"));
    }

    void salirWritesNothing()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        caja(w, "Pedido")->setText(QStringLiteral("XX"));
        w->findChild<QPushButton*>(QStringLiteral("btRegresar"))->click();
        procesarCierre();
        // Checking for the file itself also proves that opening the window writes nothing.
        QVERIFY(!QFile::exists(Sesion::gRutaIni));
    }

    void numbersAndWarehouseIds_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        // A comma alone is the decimal mark, while a comma beside a point is dropped as a
        // thousands mark. Text that isn't a number gives 0 as a whole: "x1" is not read as 1.
        QTest::newRow("decimal comma") << "1,5" << "1.5";
        QTest::newRow("thousands beside a point") << "1,000.25" << "1000.25";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("not a number") << "x1" << "0";
        QTest::newRow("negative") << "-0.5" << "-0.5";
    }
    void numbersAndWarehouseIds()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        QCOMPARE(frmAdm_POSLogica::NumeroIni(escrito), guardado);
        // Matching ignores case and doubled blanks. An empty id matches nothing, even in an empty
        // list. These checks don't use the row's data and repeat with each row.
        QVERIFY(frmAdm_POSLogica::BodegaMarcada(QStringLiteral("a1  10 "), QStringLiteral("A1")));
        QVERIFY(!frmAdm_POSLogica::BodegaMarcada(QStringLiteral("10"), QStringLiteral("1")));
        QVERIFY(!frmAdm_POSLogica::BodegaMarcada(QStringLiteral(""), QStringLiteral("")));
        QCOMPARE(frmAdm_POSLogica::ArmarBodegas({}), QString());
    }
};

QTEST_MAIN(tst_frmAdm_POS)
#include "tst_frmAdm_POS.moc"
