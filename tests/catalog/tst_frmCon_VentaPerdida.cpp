/*
 * Drives the lost-sales window through its real controls, found by object name, against the test
 * database. filtrar enters the dates and the store and clicks the filter button; columna then
 * reads a grid column back as text. Exported workbooks are read again from disk to compare their
 * cells with the grid's contents. A replacement opener records each file name, so exporting
 * launches no other program.
 */
#include "base/globales.h"
#include "catalog/frmcon_ventaperdida.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

using namespace consultatest;

// The lost-sales query: its store choice, its checks, the grid and the workbook it hands over.
class tst_frmCon_VentaPerdida : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Filled by the opener over the whole run; init() does not clear it, so a test should look at
    // the last entry and not at the count.
    QStringList abiertos;

    // Finds a child by type and object name and never returns null: a missing control ends the run
    // through qFatal, which names it. Callers can therefore use the result directly.
    template <typename T>
    static T* de(QWidget* w, const char* nombre)
    {
        auto* c = w->findChild<T*>(QLatin1String(nombre));
        if (!c) qFatal("no control %s", nombre);
        return c;
    }
    // Reads the shown text from top to bottom, so the grid's row order is part of what the tests
    // compare. QTableWidget::item gives null for a cell without an item, so the column must be
    // filled in each row.
    static QStringList columna(QWidget* w, int c)
    {
        auto* g = de<QTableWidget>(w, "vsData");
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r) l << g->item(r, c)->text();
        return l;
    }
    static void filtrar(QWidget* w, const QDate& desde, const QDate& hasta, const QString& agencia)
    {
        de<ui::CajaFecha>(w, "fechaInicial")->setFecha(desde);
        de<ui::CajaFecha>(w, "fechaFinal")->setFecha(hasta);
        // Picks the store by its code and not by its position in the list; "0" stands for all
        // stores.
        Funciones::SeleccionarCodigoCombo(de<QComboBox>(w, "IdAgencia"), agencia);
        de<QPushButton>(w, "cFiltrar")->click();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // Returning true reports the file as opened, so the export carries on as it would for a
        // user.
        platform::FijarAbridor([this](const QString& archivo) {
            abiertos << archivo;
            return true;
        });
    }
    void init() { messages.clear(); }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
    }

    void theStoresComeAfterAllStoresAndNoneIsChosen()
    {
        frmCon_VentaPerdida w;
        // The window is shown because the focus checks below depend on it.
        w.show();
        auto* agencia = de<QComboBox>(&w, "IdAgencia");
        QCOMPARE(agencia->currentIndex(), -1);
        QCOMPARE(agencia->itemText(0), QStringLiteral("Todas las Tiendas"));
        QCOMPARE(Funciones::CodigoCombo(agencia, 0), QStringLiteral("0"));
        QCOMPARE(Funciones::CodigoCombo(agencia, 1), QStringLiteral("1"));
        QCOMPARE(de<QTableWidget>(&w, "vsData")->rowCount(), 0);

        // Valid, equal dates let the check get as far as the store, which is still unchosen.
        de<ui::CajaFecha>(&w, "fechaInicial")->setFecha(QDate(2026, 12, 1));
        de<ui::CajaFecha>(&w, "fechaFinal")->setFecha(QDate(2026, 12, 1));
        de<QPushButton>(&w, "cFiltrar")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar una agencia"));
        QCOMPARE(w.focusWidget(), agencia);
        // The store is still missing, yet the date message appears: the dates are checked before
        // the store.
        de<ui::CajaFecha>(&w, "fechaFinal")->setText(QStringLiteral("30-11-2026"));
        de<QPushButton>(&w, "cFiltrar")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha final debe ser mayor o igual a la inicial"));
        QCOMPARE(w.focusWidget(), de<ui::CajaFecha>(&w, "fechaInicial"));
    }

    void missingAgencyOrCustomerReadNA()
    {
        frmCon_VentaPerdida w;
        w.show();
        filtrar(&w, QDate(2026, 12, 1), QDate(2026, 12, 3), QStringLiteral("0"));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        // Row four has no store name and row three no customer name; both rows must stay in the
        // result with N/A in the gap.
        QCOMPARE(columna(&w, 0), (QStringList{"AGENCIA CENTRAL", "AGENCIA OCCIDENTE", "AGENCIA CENTRAL", "N/A"}));
        QCOMPARE(columna(&w, 2), (QStringList{"1001", "2001", "3001", "4001"}));
        QCOMPARE(columna(&w, 10).at(2), QStringLiteral("N/A"));
        QCOMPARE(columna(&w, 1).at(0), QStringLiteral("01-dic-2026"));
        QCOMPARE(columna(&w, 9).at(0), QStringLiteral("75.00"));
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // The picture is saved only when the environment variable names a folder; ordinary runs
        // skip this.
        if (!carpeta.isEmpty()) QVERIFY(w.grab().save(carpeta + QStringLiteral("/frmCon_VentaPerdida.png")));

        // Equal dates, one store.
        filtrar(&w, QDate(2026, 12, 1), QDate(2026, 12, 1), QStringLiteral("2"));
        QCOMPARE(columna(&w, 2), QStringList{"2001"});

        w.Exportar();
        QCOMPARE(abiertos.last(), w.ultimoLibro());
        const auto hoja = platform::readXlsx(w.ultimoLibro());
        QCOMPARE(hoja.size(), 2);
        QCOMPARE(hoja[0].first(), QStringLiteral("Agencia"));
        QCOMPARE(hoja[0].last(), QStringLiteral("Usuario"));
        // The date is filled in from the row itself, so this comparison pins the store and the
        // SKU.
        QCOMPARE(hoja[1].mid(0, 3), (QStringList{"AGENCIA OCCIDENTE", hoja[1][1], "2001"}));
        // Column 9 is the total. The workbook holds the plain number, 40, where the grid shows two
        // decimals, as in 75.00.
        QCOMPARE(hoja[1][9], QStringLiteral("40"));
    }

    void anEmptyResultExportsTheHeadingRowAlone()
    {
        frmCon_VentaPerdida w;
        w.show();
        // A period without sales is a valid search, and exporting it must still give a readable
        // workbook.
        filtrar(&w, QDate(2020, 1, 1), QDate(2020, 1, 31), QStringLiteral("0"));
        QCOMPARE(de<QTableWidget>(&w, "vsData")->rowCount(), 0);
        w.Exportar();
        const auto hoja = platform::readXlsx(w.ultimoLibro());
        QCOMPARE(hoja.size(), 1);
        QCOMPARE(hoja[0], (QStringList{"Agencia", "Fecha", "SKU", "Codigo", "Articulo", "Presentacion", "Proveedor", "Cantidad", "Precio",
                                       "Total", "Cliente", "Discriminar", "Usuario"}));
    }
};

QTEST_MAIN(tst_frmCon_VentaPerdida)
#include "tst_frmCon_VentaPerdida.moc"
