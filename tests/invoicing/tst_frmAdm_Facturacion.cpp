// The workstation's invoicing settings: a printer and offsets per series (per user on a shared
// workstation), the cash box and the receipt printer.
#include "base/ini.h"
#include "base/globales.h"
#include "invoicing/fixturasfacturacion.h"
#include "invoicing/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

using namespace consultatest;

// Drives the settings window as a user would and judges it by the ini file it leaves behind: abrir
// creates it, elegirSerie picks a row, the test fills the controls and clicks btActualizar, and
// ini reads the result. Both tests write to one ini file and one database prepared once, so they
// keep apart by series: the first saves MN, the second FF. Saving FF on an unshared workstation
// beforehand would break the second test's check that FF has no common printer key.
class tst_frmAdm_Facturacion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the ini file and is deleted with the test object, so the workstation's own settings
    // are not touched.
    QTemporaryDir carpeta;

    // Creates the window by its code VA1. The lookup result is dereferenced, so
    // invoicing::Registrar must have run first.
    static QWidget* abrir(HostVentana& menu)
    {
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VA1")), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, w, false);
        return w;
    }
    // Selects by the text in column 0. With no match the selection stays as it was, so a mistyped
    // series fails later, at the saved values.
    static void elegirSerie(QWidget* w, const QString& serie)
    {
        auto* lv = w->findChild<QTreeView*>(QStringLiteral("lvData"));
        for (int f = 0; f < lv->model()->rowCount(); ++f)
            if (lv->model()->index(f, 0).data().toString() == serie) lv->setCurrentIndex(lv->model()->index(f, 0));
    }
    // Gives null when no combo box has that name, and callers dereference the result at once.
    static QComboBox* combo(QWidget* w, const char* n) { return w->findChild<QComboBox*>(QLatin1String(n)); }
    static QLineEdit* caja(QWidget* w, const char* n) { return w->findChild<QLineEdit*>(QLatin1String(n)); }
    QString ini(const QString& seccion, const QString& clave) const
    {
        return Funciones::LeerIni(Sesion::gRutaIni, seccion, clave, QStringLiteral("<none>"));
    }
    // As `usuario`: the series FF's printer and offsets typed and saved.
    void grabarComo(const QString& usuario, const QString& impresora, const QString& fx)
    {
        // The user enters before the window opens, because on a shared workstation the printer is
        // saved under a key that starts with the user's name.
        testsupport::entrar(usuario);
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        elegirSerie(w, QStringLiteral("FF"));
        combo(w, "prnFacturas")->setCurrentText(impresora);
        caja(w, "FX")->setText(fx);
        caja(w, "FY")->clear();
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        cerrarTodo();
    }

private slots:
    // The ini path must be set before a window opens, and the company data needs the fresh
    // database in place.
    void initTestCase()
    {
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
        invoicing::Registrar();
    }
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void theSeriesAndCashBoxesAreListed()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        QCOMPARE(w->windowTitle(), QStringLiteral("Configuracion de Facturacion"));
        auto* lv = w->findChild<QTreeView*>(QStringLiteral("lvData"));
        QStringList series;
        for (int f = 0; f < lv->model()->rowCount(); ++f) series << lv->model()->index(f, 0).data().toString();
        QVERIFY(series.contains(QStringLiteral("FF")) && series.contains(QStringLiteral("MN")));
        QCOMPARE(lv->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DESCRIPCION"));
        QComboBox* cajas = combo(w, "IdCaja");
        QCOMPARE(cajas->count(), 2);
        QCOMPARE(cajas->itemText(0), QStringLiteral("CAJA CENTRAL"));
        if (qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR"))
            w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QStringLiteral("/frmAdm_Facturacion.png"));

        // The cash box chosen is kept by its id and name; empty offsets are written as 0.
        cajas->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it.
        emit cajas->activated(1);
        combo(w, "prnRecibos")->setCurrentText(QStringLiteral("RECIBOS-1"));
        // Picking a row loads that series' saved printer, so the row comes before the typed name.
        elegirSerie(w, QStringLiteral("MN"));
        combo(w, "prnFacturas")->setCurrentText(QStringLiteral("MATRICIAL"));
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QVERIFY(messages.boxes.isEmpty());
        // The saved value is the box's id, not its position: index 1 in the list is box 2.
        QCOMPARE(ini(QStringLiteral("CAJA"), QStringLiteral("CAJA")), QStringLiteral("2"));
        QCOMPARE(ini(QStringLiteral("CAJA"), QStringLiteral("CAJATXT")), QStringLiteral("CAJA OCCIDENTE"));
        QCOMPARE(ini(QStringLiteral("CAJA"), QStringLiteral("PRNRECIBOS")), QStringLiteral("RECIBOS-1"));
        QCOMPARE(ini(QStringLiteral("MN"), QStringLiteral("PRNFACTURAS")), QStringLiteral("MATRICIAL"));
        QCOMPARE(ini(QStringLiteral("MN"), QStringLiteral("RD")), QStringLiteral("N"));
        QCOMPARE(ini(QStringLiteral("MN"), QStringLiteral("FX")), QStringLiteral("0"));
        QCOMPARE(ini(QStringLiteral("MN"), QStringLiteral("FY")), QStringLiteral("0"));
    }

    // On a shared workstation (EN-RDP "S") each user keeps a printer of their own for one series.
    void twoUsersOfASharedWorkstationKeepTheirOwnPrinter()
    {
        fixturasfacturacion::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('EN-RDP', 'S') "
                                                "ON CONFLICT (parametro) DO UPDATE SET valor = 'S'"));
        grabarComo(QStringLiteral("factura1"), QStringLiteral("LASER-FACTURA1"), QStringLiteral("12"));
        grabarComo(QStringLiteral("admin"), QStringLiteral("LASER-ADMIN"), QStringLiteral("3"));
        QCOMPARE(ini(QStringLiteral("FF"), QStringLiteral("factura1-FacturaRDP")), QStringLiteral("LASER-FACTURA1"));
        QCOMPARE(ini(QStringLiteral("FF"), QStringLiteral("admin-FacturaRDP")), QStringLiteral("LASER-ADMIN"));
        // Shared mode writes per-user keys and leaves the common one alone.
        QCOMPARE(ini(QStringLiteral("FF"), QStringLiteral("PRNFACTURAS")), QStringLiteral("<none>"));
        QCOMPARE(ini(QStringLiteral("FF"), QStringLiteral("RD")), QStringLiteral("S"));

        // admin saved last, so reading back as factura1 shows that the printer follows the user in
        // session and not the latest save.
        testsupport::entrar(QStringLiteral("factura1"));
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = abrir(menu);
        elegirSerie(w, QStringLiteral("FF"));
        QCOMPARE(combo(w, "prnFacturas")->currentText(), QStringLiteral("LASER-FACTURA1"));
        fixturasfacturacion::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'EN-RDP'"));
    }
};

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_frmAdm_Facturacion)
#include "tst_frmAdm_Facturacion.moc"
