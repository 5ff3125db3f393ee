/*
 * Drives the resolution list and its edit window through their real controls against a test
 * database, then checks the screen, the messages and the stored rows. Each test calls
 * resoluciones(), which opens the series list, selects HN and runs its action "R"; further windows
 * are then found by object name among the visible top-level ones. The fixture is loaded once, in
 * initTestCase, so changes made by one test are there for the next, and the tests rely on their
 * declared order. Results of closing a window are checked only after procesarCierre().
 */
#include "base/globales.h"
#include "catalog/frmcat_seriesfacturas.h"
#include "catalog/frmcat_seriesfacturasresoluciones.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace consultatest;

// The Honduras resolutions of a series in self-printer mode: the list the series list opens and the
// edit window, against the series HN of the Honduras fixture.
class tst_frmCat_SeriesFacturasResoluciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // A QPointer turns null when the window is destroyed, so it never points at a list that
    // cleanup has already deleted.
    QPointer<frmCat_SeriesFacturas> series_;

    static QWidget* abierta(const QString& nombre)
    {
        // The visibility test matters because a closed window stays among the top-level widgets
        // until it is deleted. Null means no such window is open, which some tests expect.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return w;
        return nullptr;
    }
    template <typename T>
    static T* de(QWidget* w, const char* nombre)
    {
        auto* c = w->findChild<T*>(QLatin1String(nombre));
        // qFatal ends the whole run, so callers can use the result without a null check. A renamed
        // control shows up here by its name.
        if (!c) qFatal("no control %s", nombre);
        return c;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return de<QLineEdit>(w, nombre); }
    static QString sql(const QString& s) { return testsupport::sql(s); }
    static QStringList filas(QWidget* lista)
    {
        // Each row becomes one string with its cells joined by "|", such as
        // "902|501|1000|01-07-2026|30-06-2027|Activa". Hidden columns count too, and each cell
        // must have an item, since item() is used without a check.
        auto* g = de<QTableWidget>(lista, "vsData");
        QStringList f;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList celdas;
            for (int c = 0; c < g->columnCount(); ++c) celdas << g->item(r, c)->text();
            f << celdas.join(QLatin1Char('|'));
        }
        return f;
    }
    static void foto(QWidget* w, const QString& nombre)
    {
        // Pictures are taken only when this variable names a folder; an ordinary run skips the
        // step.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty()) return;
        // Lay out what is still pending, as a shown window would be.
        QCoreApplication::processEvents();
        // In a helper, a failed QVERIFY marks the test as failed but returns only from the helper,
        // so the calling test goes on.
        QVERIFY(w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png")));
    }

    // The resolutions of HN, opened as the series list opens them.
    QWidget* resoluciones()
    {
        series_ = new frmCat_SeriesFacturas;
        series_->show();
        auto* g = de<QTableWidget>(series_, "vsData");
        // Accion("R") takes no series argument, so HN has to be the current row before it is
        // called.
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == QLatin1String("HN")) g->setCurrentCell(r, 0);
        series_->Accion(QStringLiteral("R"));
        return abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesCon"));
    }
    static void elegirFila(QWidget* lista, const QString& id)
    {
        auto* g = de<QTableWidget>(lista, "vsData");
        // If no row has this id the current row stays as it was, and the next action would work on
        // that one.
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == id) g->setCurrentCell(r, 0);
    }
    static void llenar(QWidget* d, const QString& inicial, const QString& final_, const QString& alarma, const QString& cai)
    {
        // Alarma2 is the box left out here, which lets the new-resolution test see what is stored
        // when it is not filled in.
        caja(d, "Establecimiento")->setText(QStringLiteral("000"));
        caja(d, "PEmision")->setText(QStringLiteral("001"));
        caja(d, "CodigoDoc")->setText(QStringLiteral("01"));
        caja(d, "Inicial")->setText(inicial);
        caja(d, "Final")->setText(final_);
        de<ui::CajaFecha>(d, "fechaInicial")->setFecha(QDate(2027, 7, 1));
        de<ui::CajaFecha>(d, "fechaFinal")->setFecha(QDate(2028, 6, 30));
        caja(d, "Alarma1")->setText(alarma);
        caja(d, "CAI")->setText(cai);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/series/honduras.sql"));
        // If the fixture cannot be opened, this failure in initTestCase keeps Qt Test from running
        // any of the tests.
        QVERIFY(f.open(QIODevice::ReadOnly));
        testsupport::sql(QString::fromUtf8(f.readAll()));
        shell::Registrar();
        catalog::Registrar();
    }
    void init()
    {
        // The user entered here is the one the tests later expect in idusuariocrea and
        // idusuariomodifica.
        testsupport::entrar(QStringLiteral("admin"));
        messages.clear();
    }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
    }

    void theListShowsTheSeriesResolutions()
    {
        QWidget* l = resoluciones();
        QVERIFY(l);
        // The series list is locked while its resolutions are open and must be usable again once
        // they close.
        QVERIFY(!series_->isEnabled());
        QCOMPARE(l->windowTitle(), QStringLiteral("Resolcuiones Serie: HN"));
        QCOMPARE(de<QLabel>(l, "Serie")->text(), QStringLiteral("HN"));
        // The higher id comes first, so a newly saved resolution is expected at the top.
        QCOMPARE(filas(l), (QStringList{"902|501|1000|01-07-2026|30-06-2027|Activa", "901|1|500|02-01-2026|01-07-2026|Inactiva"}));
        foto(l, QStringLiteral("frmCat_SeriesFacturasResolucionesCon"));
        de<QAction>(l, "S")->trigger();
        procesarCierre();
        QVERIFY(series_->isEnabled());
    }

    void aNewResolutionIsConfirmedAndCheckedByTheServer()
    {
        QWidget* l = resoluciones();
        de<QAction>(l, "N")->trigger();
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
        QVERIFY(d);
        QVERIFY(de<QRadioButton>(d, "opActiva")->isChecked());
        QCOMPARE(d->windowTitle(), QStringLiteral("Resolcuiones Serie: HN"));
        auto* grabar = de<QPushButton>(d, "cGrabar");
        // These ten characters are refused with the same message as a missing CAI; the eleven of
        // "0123456789A" pass further down.
        llenar(d, QStringLiteral("900"), QStringLiteral("1500"), QStringLiteral("1400"), QStringLiteral("0123456789"));
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("El CAI Es Obligatorio"));
        // focusWidget() of the window gives the control that would hold the focus even if the
        // window is not active, so the check does not depend on the desktop.
        QCOMPARE(d->focusWidget(), caja(d, "CAI"));
        caja(d, "CAI")->setText(QStringLiteral("0123456789A"));
        // Both dates are now 1 July 2027: an equal final date is refused too, it must be strictly
        // later.
        de<ui::CajaFecha>(d, "fechaFinal")->setFecha(QDate(2027, 7, 1));
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha final debe ser mayor a la inicial"));
        de<ui::CajaFecha>(d, "fechaFinal")->setFecha(QDate(2028, 6, 30));

        // Cleared so that the count of one box below covers the confirmation alone, without the
        // two refusals before it.
        messages.clear();
        messages.answer(ui::Answer::No);
        grabar->click();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Continuar?"));
        QVERIFY(messages.lastText().startsWith(QStringLiteral("Tomar nota de la informacion ingresada, \n")));
        QCOMPARE(sql("SELECT count(*) FROM series_facturas_resoluciones WHERE serie = 'HN'"), QStringLiteral("2"));

        // Yes: the active range overlaps the active one, and the server says so.
        grabar->click();
        // 900 to 1500 and 501 to 1000 share the numbers 900 to 1000. The window keeps what was
        // typed, so correcting the first number to 1001 is enough.
        QCOMPARE(messages.lastText(), QStringLiteral("EL RANGO 900 AL 1500 SE TRASLAPA CON LA RESOLUCION ACTIVA 902 (501 AL 1000)"));
        QVERIFY(d->isVisible());
        QCOMPARE(caja(d, "Inicial")->text(), QStringLiteral("900"));

        caja(d, "Inicial")->setText(QStringLiteral("1001"));
        grabar->click();
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesData")));
        QVERIFY(l->isEnabled());
        QCOMPARE(filas(l).size(), 3);
        QCOMPARE(filas(l).first(), QStringLiteral("903|1001|1500|01-07-2027|30-06-2028|Activa"));
        // Alarma2 was never filled in and is stored as 0.
        QCOMPARE(sql("SELECT concat_ws('|', alarma1, alarma2, cai, idusuariocrea) FROM series_facturas_resoluciones WHERE inicial = 1001"),
                 QStringLiteral("1400|0|0123456789A|admin"));
        // Saving 903 as active has switched off 902, the active one until then.
        QCOMPARE(sql("SELECT estado FROM series_facturas_resoluciones WHERE idresolucionhn = 902"), QStringLiteral("0"));
    }

    void aResolutionWithInvoicesIsOnlyShown()
    {
        QWidget* l = resoluciones();
        elegirFila(l, QStringLiteral("901"));
        de<QAction>(l, "M")->trigger();
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
        QVERIFY(d);
        QCOMPARE(caja(d, "CAI")->text(), QStringLiteral("35A7B2-C91D04-8E6F13-2B5A7C-9D0E1F-42"));
        QCOMPARE(de<ui::CajaFecha>(d, "fechaInicial")->displayText(), QStringLiteral("02-01-2026"));
        QVERIFY(de<QRadioButton>(d, "opInactiva")->isChecked());
        QVERIFY(!de<QPushButton>(d, "cGrabar")->isEnabled());
        foto(d, QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
        // The edit window is closed before another row is chosen, so the next lookup by name
        // cannot find this one.
        d->close();
        procesarCierre();

        elegirFila(l, QStringLiteral("902"));
        de<QAction>(l, "M")->trigger();
        d = abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesData"));
        // After the test before, 902 is inactive as well but can still be saved, so the inactive
        // state is not what locks 901.
        QVERIFY(de<QPushButton>(d, "cGrabar")->isEnabled());
        // An emptied alarm must be stored as 0, not refused.
        caja(d, "Alarma2")->clear();
        de<QPushButton>(d, "cGrabar")->click();
        procesarCierre();
        QCOMPARE(sql("SELECT alarma2 || '|' || idusuariomodifica FROM series_facturas_resoluciones WHERE idresolucionhn = 902"),
                 QStringLiteral("0|admin"));
    }

    void deletingAsksFirstAndKeepsAUsedResolution()
    {
        QWidget* l = resoluciones();
        elegirFila(l, QStringLiteral("902"));
        messages.answer(ui::Answer::No);
        de<QAction>(l, "E")->trigger();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la resolucion 902"));
        QCOMPARE(sql("SELECT count(*) FROM series_facturas_resoluciones WHERE idresolucionhn = 902"), QStringLiteral("1"));
        // No answer is queued now, so the recorder agrees and the row is deleted.
        de<QAction>(l, "E")->trigger();
        QCOMPARE(sql("SELECT count(*) FROM series_facturas_resoluciones WHERE idresolucionhn = 902"), QStringLiteral("0"));
        // The "|" after the id ties the search to a whole first cell; a bare 902 could also turn
        // up inside another number.
        QVERIFY(!filas(l).join(QLatin1Char(',')).contains(QStringLiteral("902|")));

        elegirFila(l, QStringLiteral("901"));
        de<QAction>(l, "E")->trigger();
        // The question was agreed to, and the refusal comes afterwards as the last message; the
        // row must still be listed.
        QCOMPARE(messages.lastText(), QStringLiteral("LA RESOLUCION 901 YA TIENE FACTURAS EMITIDAS, NO SE PUEDE ELIMINAR"));
        QVERIFY(filas(l).join(QLatin1Char(',')).contains(QStringLiteral("901|")));
    }
};

// QTEST_MAIN provides the QApplication that these real windows need.
QTEST_MAIN(tst_frmCat_SeriesFacturasResoluciones)
#include "tst_frmCat_SeriesFacturasResoluciones.moc"
