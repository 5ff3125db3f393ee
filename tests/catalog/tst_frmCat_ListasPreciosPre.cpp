/*
 * Checks the arithmetic and the save rules behind a price line with plain values, then drives the
 * real editor window against a test database. The window tests share one line, looked up in
 * initTestCase and opened through abrir(), and they build on one another: the first leaves 140.00
 * / 137.25 stored, the next expects those prices as loaded and counts two history rows, and the
 * last raises the cost from 100. Qt Test runs the slots in the order they are declared, so moving
 * one changes what the later ones find.
 */
#include "base/globales.h"
#include "catalog/frmcat_listaspreciocos.h"
#include "catalog/frmcat_listaspreciospre.h"
#include "catalog/frmcat_listaspreciospre_logica.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/decimaltest.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace consultatest;
using namespace frmCat_ListasPreciosPreLogica;
using testsupport::dec;

namespace {

// The result of findChild is used without a null test, so the name has to match a line edit of the
// window exactly, capitals included.
QString caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre))->text(); }

// Taking the focus first makes the previously focused box count as left, so its recalculation runs
// before the new text goes in. The box written here is not left yet: its own recalculation waits
// until the focus moves on.
void escribir(QWidget* w, const char* nombre, const QString& texto)
{
    auto* c = w->findChild<QLineEdit*>(QLatin1String(nombre));
    c->setFocus();
    c->setText(texto);
}

// Looks among the visible top-level windows. A null result is how the tests prove that a window
// did not open, so hidden windows must not match.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Does nothing unless MV_SCREENSHOT_DIR names a folder, which is created when missing; ordinary
// runs leave no pictures behind.
void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

// The price line editor of a system list and the manual cost change it leads to.
class tst_frmCat_ListasPreciosPre : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    qint64 linea = 0;  // the general list's line of 1002, whose cost is made 100

    // Returns a QPointer because the editor can go away by itself, after a save or when the line
    // is refused. The pointer then turns null, and the tests check that instead of touching a
    // destroyed window.
    QPointer<frmCat_ListasPreciosPre> abrir()
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("IDTabla"), linea}, {QStringLiteral("IdMoneda"), QStringLiteral("Q")}};
        QPointer<frmCat_ListasPreciosPre> w = qobject_cast<frmCat_ListasPreciosPre*>(shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosPre"), a));
        w->show();
        // Leaving a box counts only in the active window, as it does for the user.
        if (w) {
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w);
        }
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // The editor's expected figures rest on this rate and on the cost of 100 set below: 140.00
        // / 1.12 = 125 net, which is a 20 % margin.
        Sesion::gIva = dec("12");
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 100 WHERE idpresentacion = 1002"));
        linea = testsupport::sql(QStringLiteral("SELECT idtabla FROM listas_precios_det WHERE idlistaprecios = 0 AND idpresentacion = 1002 AND idzona = 0"))
                    .toLongLong();
    }
    // Signs in as admin again for each test and data row, since some tests end with ventas1 signed
    // in.
    void init()
    {
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    void cleanup() { cerrarTodo(); }

    // Each row gives the box that is left, the five texts before and the five after. Boxes that
    // the recalculation does not touch keep their text as typed, such as "100" for the cost.
    void leavingABoxRecomputesTheOthers_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QStringList>("antes");  // cost, price, margin, minimum, minimum margin
        QTest::addColumn<QStringList>("despues");
        const QStringList base{"100", "140.00", "", "", ""};
        // The margin is a share of the net price: 140 / 1.12 = 125, and (125 - 100) / 125 = 20 %.
        // The minimum is 140 / 1.02 = 137.2549, rounded to the cent. Its margin is also divided by
        // the price's net 125, not by its own: (122.54464 - 100) / 125 = 18.03571 %.
        QTest::newRow("direct price") << "precio" << base << QStringList{"100", "140.0000", "20.00000", "137.2500", "18.03571"};
        QTest::newRow("direct price with thousands") << "precio" << QStringList{"1,000", "1,400", "", "", ""}
                                                     << QStringList{"1,000", "1,400.0000", "20.00000", "1,372.5500", "18.03929"};
        // Without a cost both margins become 0, not the 100 % that (125 - 0) / 125 would give.
        QTest::newRow("no cost") << "precio" << QStringList{"0", "140", "", "", ""}
                                 << QStringList{"0", "140.0000", "0.0000", "137.2500", "0.00000"};
        // A zero price leaves no net value to divide by, so both margins are emptied, old 9s
        // included, while the minimum follows the price to 0.
        QTest::newRow("a zero price has no margin") << "precio" << QStringList{"100", "0", "9", "9", "9"}
                                                    << QStringList{"100", "0.0000", "", "0.0000", ""};
        // 102.1275 / 1.02 = 100.125: the half goes to the even cent.
        QTest::newRow("the minimum's half goes to the even cent") << "precio" << QStringList{"0", "102.1275", "", "", ""}
                                                                  << QStringList{"0", "102.1275", "0.0000", "100.1200", "0.00000"};
        // A minimum typed by hand leaves the price and its margin alone: 130 / 1.12 = 116.0714,
        // and 16.0714 / 125 = 12.85714 %.
        QTest::newRow("direct minimum, over the price's net value") << "minimo" << QStringList{"100", "140", "20", "130", ""}
                                                                    << QStringList{"100", "140", "20", "130.0000", "12.85714"};
        // In margin mode the percentage is a markup on the cost, not a share of the price: 100 x
        // 1.20 x 1.12 = 134.40. The minimum works the same way in the next row: 100 x 1.15 x 1.12
        // = 128.80.
        QTest::newRow("margin mode") << "margen" << QStringList{"100", "", "20", "", ""} << QStringList{"100", "134.4000", "20.0000", "", ""};
        QTest::newRow("margin mode, minimum") << "margenMinimo" << QStringList{"100", "", "", "", "15"}
                                              << QStringList{"100", "", "", "128.8000", "15.00000"};
    }

    // The fetched variable caja hides the helper function of the same name inside this test.
    void leavingABoxRecomputesTheOthers()
    {
        QFETCH(QString, caja);
        QFETCH(QStringList, antes);
        QFETCH(QStringList, despues);
        const Recalculo r(dec("12"));
        const Cajas c{antes[0], antes[1], antes[2], antes[3], antes[4]};
        // Any name other than the first three falls through to salirMargenMinimo, so a misspelt
        // box in the data would run that one.
        const Cajas d = caja == u"precio" ? r.salirPrecio(c) : caja == u"minimo" ? r.salirMinimo(c) : caja == u"margen" ? r.salirMargen(c) : r.salirMargenMinimo(c);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{d.costo, d.precio, d.margen, d.minimo, d.margenMinimo}), despues);
    }

    // All rows start from a line loaded with 170 and 155. A warning and a write exclude each
    // other, and the last row shows the third outcome: neither of them, because nothing differs.
    void savingChecksThePriceAndTheNote_data()
    {
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<bool>("tipoCambiado");
        QTest::addColumn<QString>("notas");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("escribe");
        QTest::newRow("a minimum equal to the price") << "150.0000" << "150.0000" << false << "ajuste" << "" << true;
        QTest::newRow("a price a cent under the minimum") << "149.99" << "150" << false << "ajuste"
                                                          << "El precio minimo debe ser menor al precio regular" << false;
        QTest::newRow("a changed price without a note") << "171" << "155" << false << "" << "Debe justificar el porque del cambio de precio, Ingrese NOTAS"
                                                        << false;
        // Lowering just the minimum, from 155 to 154, already asks for a note, and blanks do not
        // count as one.
        QTest::newRow("a note of blanks") << "170" << "154" << false << "   " << "Debe justificar el porque del cambio de precio, Ingrese NOTAS" << false;
        // 170.0000 equals the loaded 170 because the comparison is between numbers, not texts. A
        // change of type is written without a note.
        QTest::newRow("only the type or the clearance mark") << "170.0000" << "155.0000" << true << "" << "" << true;
        QTest::newRow("nothing changed") << "170.0000" << "155.0000" << false << "" << "" << false;
    }

    void savingChecksThePriceAndTheNote()
    {
        QFETCH(QString, precio);
        QFETCH(QString, minimo);
        QFETCH(bool, tipoCambiado);
        QFETCH(QString, notas);
        QFETCH(QString, aviso);
        QFETCH(bool, escribe);
        Linea l;
        l.cajas = {QStringLiteral("100"), precio, QString(), minimo, QString()};
        l.precioCargado = dec("170");
        l.minimoCargado = dec("155");
        l.tipoCambiado = tipoCambiado;
        l.notas = notas;
        const Decision d = Revisar(l);
        QCOMPARE(d.aviso.value_or(QString()), aviso);
        QCOMPARE(d.escribir, escribe);
    }

    // Covers a whole edit: load, recalculate, a refused save, a corrected save, and what ends up
    // in the line and its history.
    void theEditorShowsTheLineAndSavesAChangedPrice()
    {
        auto w = abrir();
        QSignalSpy guardado(w.data(), &frmCat_ListasPreciosPre::guardado);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("IDArticulo"))->text(), QStringLiteral("A001"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Presentacion"))->text(), QStringLiteral("CAJA 12 X 1 KG"));
        QCOMPARE(caja(w, "Costo"), QStringLiteral("100.00000"));
        QCOMPARE(caja(w, "Precio"), QStringLiteral("170.0000"));
        QCOMPARE(caja(w, "Minimo"), QStringLiteral("155.0000"));
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbTipo"))->currentText(), QStringLiteral("D - DIRECTO"));
        QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("Precio"))->isEnabled());
        QVERIFY(!w->findChild<QLineEdit*>(QStringLiteral("Margen"))->isEnabled());

        escribir(w, "Precio", QStringLiteral("140.00"));
        // Moving to the notes is what leaves the price box and triggers the recalculation checked
        // below.
        w->findChild<QPlainTextEdit*>(QStringLiteral("Notas"))->setFocus();
        QCOMPARE(caja(w, "Margen"), QStringLiteral("20.00000"));
        QCOMPARE(caja(w, "Minimo"), QStringLiteral("137.2500"));
        QCOMPARE(caja(w, "Margen_Minimo"), QStringLiteral("18.03571"));
        foto(w, QStringLiteral("frmCat_ListasPreciosPre"));
        // The note is still empty, so this first click must be refused and leave the editor open
        // with its values.
        w->findChild<QPushButton*>(QStringLiteral("cGrabar"))->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe justificar el porque del cambio de precio, Ingrese NOTAS"));
        QVERIFY(w);
        w->findChild<QPlainTextEdit*>(QStringLiteral("Notas"))->setPlainText(QStringLiteral("NUEVO PRECIO DE CAJA"));
        w->findChild<QPushButton*>(QStringLiteral("cGrabar"))->click();
        // Lets the pending close finish; only then can the QPointer be expected to be null.
        procesarCierre();
        QVERIFY(!w);
        // One signal for two clicks: the refused save must not announce anything.
        QCOMPARE(guardado.size(), 1);
        QCOMPARE(guardado[0][0].toString(), QStringLiteral("140.0000"));
        QCOMPARE(guardado[0][1].toString(), QStringLiteral("137.2500"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws('/', precio, preciominimo, margen, margen_minimo, tipo, liquidacion) FROM listas_precios_det"
                                                 " WHERE idtabla = %1").arg(linea)),
                 QStringLiteral("140.000000/137.250000/20.00000/18.03571/D/0"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT notas FROM listas_precios_historial WHERE idtabla = %1").arg(linea)),
                 QStringLiteral("NUEVO PRECIO DE CAJA"));
    }

    // Relies on the 140.00 / 137.25 stored by the previous test, which are the loaded values here.
    void marginModeAndTheClearanceMarkAloneAreStored()
    {
        auto w = abrir();
        auto* tipo = w->findChild<QComboBox*>(QStringLiteral("cbTipo"));
        tipo->setCurrentIndex(1);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the test
        // sends it to make the editor switch modes.
        emit tipo->activated(1);
        QVERIFY(!w->findChild<QLineEdit*>(QStringLiteral("Precio"))->isEnabled());
        escribir(w, "Margen", QStringLiteral("20"));
        // Going to this box leaves the margin box, which works out the price: 100 x 1.20 x 1.12 =
        // 134.40.
        escribir(w, "Margen_Minimo", QString());
        QCOMPARE(caja(w, "Precio"), QStringLiteral("134.4000"));
        // Back to the price as it was: only the clearance mark differs from the loaded line.
        tipo->setCurrentIndex(0);
        emit tipo->activated(0);
        escribir(w, "Precio", QStringLiteral("140"));
        // The focus change recalculates the minimum from 140 before 137.25 is typed over it. Both
        // prices then equal the loaded ones, so no note is asked for.
        escribir(w, "Minimo", QStringLiteral("137.25"));
        w->findChild<QCheckBox*>(QStringLiteral("chkLiquidacion"))->setChecked(true);
        w->findChild<QPushButton*>(QStringLiteral("cGrabar"))->click();
        procesarCierre();
        QVERIFY(!w);
        // The second history row shows that a save of the clearance mark alone is recorded too;
        // the first came from the previous test.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(liquidacion, '/', (SELECT count(*) FROM listas_precios_historial WHERE idtabla = %1))"
                                                 " FROM listas_precios_det WHERE idtabla = %1").arg(linea)),
                 QStringLiteral("1/2"));
    }

    void aRefusedLineClosesTheEditor()
    {
        // The user changes before the editor opens, because the refusal comes while the line is
        // being loaded.
        testsupport::entrar(QStringLiteral("ventas1"));
        auto w = abrir();
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [AD02], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
    }

    // F10, "Alterar?", a cost typed with thousands: saved without them, and the editor shows it on return.
    void theCostIsChangedByHandAfterAWarning()
    {
        auto w = abrir();
        messages.answer(ui::Answer::No);
        QTest::keyClick(w, Qt::Key_F10);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Alterar?"));
        QCOMPARE(messages.lastText(), QStringLiteral("El costo debe de actualizarse unicamente por medio de compras, \r"
                                                     "desea proceder con la alteracion del costo? (El cambio quedara registrado)"));
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosCos")));
        messages.answer(ui::Answer::Yes);
        QTest::keyClick(w, Qt::Key_F10);
        QPointer<QWidget> costo = abierta(QStringLiteral("frmCat_ListasPreciosCos"));
        QVERIFY(costo);
        // The editor stays disabled while the cost window is open and is enabled again when that
        // closes.
        QVERIFY(!w->isEnabled());
        QCOMPARE(costo->findChild<QLabel*>(QStringLiteral("IdArticulo"))->text(), QStringLiteral("A001"));
        QCOMPARE(costo->findChild<QLabel*>(QStringLiteral("Presentacion"))->text(), QStringLiteral("CAJA 12 X 1 KG"));
        QCOMPARE(costo->findChild<QLabel*>(QStringLiteral("lWarn"))->text(), QStringLiteral("EL COSTO ESTA EN Q, SIN IMPUESTO DE VENTA"));
        QCOMPARE(caja(costo, "Costo"), QStringLiteral("100.00000"));
        costo->findChild<QLineEdit*>(QStringLiteral("Costo"))->setText(QStringLiteral("1,234.5"));
        foto(costo, QStringLiteral("frmCat_ListasPreciosCos"));
        costo->findChild<QPushButton*>(QStringLiteral("cGrabar"))->click();
        procesarCierre();
        QVERIFY(!costo);
        QVERIFY(w->isEnabled());
        QCOMPARE(caja(w, "Costo"), QStringLiteral("1,234.50000"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws('/', costo_anterior, costo_nuevo, idusuario) FROM presentaciones_costos_historial")),
                 QStringLiteral("100.000000/1234.500000/admin"));

        // Without the right to costs F10 stops at the refusal.
        testsupport::entrar(QStringLiteral("ventas1"));
        messages.clear();
        QTest::keyClick(w, Qt::Key_F10);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [COS], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosCos")));
    }

    void theCostBoxShowsFiveDecimals_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("thousands") << "1,234.5" << "1,234.50000";
        QTest::newRow("empty is 0") << "" << "0.00000";
        QTest::newRow("more places are rounded") << "2.123456" << "2.12346";
    }

    // Calls the formatting function directly, without a window or the database.
    void theCostBoxShowsFiveDecimals()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, mostrado);
        QCOMPARE(frmCat_ListasPreciosCosLogica::Mostrar(tecleado), mostrado);
    }
};

QTEST_MAIN(tst_frmCat_ListasPreciosPre)
#include "tst_frmCat_ListasPreciosPre.moc"
