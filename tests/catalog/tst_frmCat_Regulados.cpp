/*
 * Drives the regulated-product windows by their controls and checks the messages shown, the rows
 * stored and the answers the server gives when an order line is saved. The tests share one
 * database, built once, and lean on their declaration order. The save test leaves a rule for A001
 * with customer 00004 excepted; the list test then opens that rule, and the sales test raises its
 * maximum before it sells. The rows of a test outlive it unless it deletes them, while windows and
 * the session user are reset after each one.
 */
#include "base/globales.h"
#include "catalog/frmcat_regulados.h"
#include "catalog/frmcat_regulados_logica.h"
#include "catalog/registro.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "shell/zconsultas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace consultatest;
using namespace frmCat_ReguladosLogica;

namespace {

// Looks up a control by object name and type. A missing control ends the run through qFatal, so
// callers use the result without a null check.
template <typename T>
T* de(QWidget* w, const char* nombre)
{
    auto* c = w->findChild<T*>(QLatin1String(nombre));
    if (!c) qFatal("no control %s", nombre);
    return c;
}

// Hidden windows stay in Qt's top-level list until they are destroyed, hence the visibility test.
// A null result is what the tests use to prove that no window was opened.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// An order line of 1001 (article A001, factor 1) for order PA 1 of customer 00001, as the order and
// the counter line entries send it.
db::Statement linea(const char* cantidad)
{
    // CANTIDAD is the one value that changes between calls; with factor 1 it is also the number of
    // units that the line adds to the customer's total.
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"))
        .text(QStringLiteral("SERIE"), QStringLiteral("PA"))
        .integer(QStringLiteral("NUMERO"), 1)
        .text(QStringLiteral("IDARTICULO"), QStringLiteral("A001"))
        .integer(QStringLiteral("IDPRESENTACION"), 1001)
        .integer(QStringLiteral("IDLOTE"), 1)
        .text(QStringLiteral("IDBODEGA"), QStringLiteral("01"))
        .text(QStringLiteral("IDTIPOPRECIO"), QStringLiteral("I"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), 0)
        .decimal(QStringLiteral("CANTIDAD"), QString::fromLatin1(cantidad))
        .decimal(QStringLiteral("PRECIO_SISTEMA"), QStringLiteral("15"))
        .decimal(QStringLiteral("PRECIO_FINAL"), QStringLiteral("15"))
        .text(QStringLiteral("MONEDA_P"), QStringLiteral("Q"))
        .decimal(QStringLiteral("TASA_T"), QStringLiteral("1"))
        .decimal(QStringLiteral("TASA_G"), QStringLiteral("1"));
}

// Joins both answer fields so that one comparison covers them: "1|" is an accepted line with no
// description, "0|PRODUCTO REGULADO..." a refused one. "<fallo>" marks a call that failed as a
// whole and so cannot be taken for a refusal.
QString guardarLinea(const char* cantidad)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(linea(cantidad), rs)) return QStringLiteral("<fallo>");
    return rs.text(QStringLiteral("ERROR")) + QLatin1Char('|') + rs.text(QStringLiteral("ERRDESC"));
}

}  // namespace

// Regulated products: the list, the rule's form with its checks and exceptions, and the limit the
// server applies when an order line is saved.
class tst_frmCat_Regulados : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Opens the form for a new rule: the nuevo flag set and "0" as the tag.
    static frmCat_ReguladosData* nueva()
    {
        shell::ArgumentosVentana a;
        a.nuevo = true;
        a.tag = QStringLiteral("0");
        auto* w = new frmCat_ReguladosData(a);
        w->show();
        return w;
    }
    // Puts the article in directly, without its look-up: the code in the box and the tag "3" on
    // the Tipo label.
    static void articulo(QWidget* w, const char* codigo)
    {
        de<QLineEdit>(w, "IdArticulo")->setText(QLatin1String(codigo));
        ui::setTag(de<QLabel>(w, "Tipo"), QStringLiteral("3"));
    }
    // setText() does not emit editingFinished, so it is raised by hand; without it the form's
    // reaction to the end of the edit, which formats the number, would not run.
    static void escribirMaximo(QWidget* w, const QString& texto)
    {
        auto* m = de<QLineEdit>(w, "Maximo");
        m->setFocus();
        m->setText(texto);
        emit m->editingFinished();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
    }
    void init() { messages.clear(); }
    // Runs after a failed test too, so a window left open does not reach the next one. The login
    // goes back to admin because the sales test switches to ventas1.
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        testsupport::entrar(QStringLiteral("admin"));
    }

    // The first row breaks the three checks at once and expects the article's message, which fixes
    // the order: article, then maximum, then days. The last row shows that a thousands comma is
    // accepted.
    void revisionEnSuOrden_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("sin articulo") << "" << "0" << "0" << "Debe seleccionar al menos un articulo";
        QTest::newRow("maximo cero") << "A003" << "0.00" << "30" << "Debe definir un maximo de venta";
        QTest::newRow("maximo vacio") << "A003" << "" << "30" << "Debe definir un maximo de venta";
        QTest::newRow("dias cero") << "A003" << "10" << "0" << "Debe definir un maximo de dias";
        QTest::newRow("completa") << "A003" << "1,234.50" << "30" << "";
    }
    void revisionEnSuOrden()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, maximo);
        QFETCH(QString, dias);
        QFETCH(QString, aviso);
        // A complete rule gives no message at all; value_or() turns that into the empty string the
        // last row expects.
        QCOMPARE(Revisar(codigo, maximo, dias).value_or(QString()), aviso);
    }

    void maximoConFormatoYGuardadoExacto()
    {
        auto* w = nueva();
        articulo(w, "A003");
        escribirMaximo(w, QStringLiteral("1234.5"));
        QCOMPARE(de<QLineEdit>(w, "Maximo")->text(), QStringLiteral("1,234.50"));
        de<QLineEdit>(w, "Dias")->setText(QStringLiteral("30"));
        QVERIFY(w->Grabar());
        // The cast fixes the scale, so 1234.5 reads the same whatever number of decimals the
        // column keeps. The comma shown in the box must not reach the database.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT maximo::numeric(14,1) || '/' || dias FROM regulados WHERE idarticulo = 'A003'")),
                 QStringLiteral("1234.5/30"));
        if (const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR"); !carpeta.isEmpty())
            w->grab().save(carpeta + QStringLiteral("/frmCat_ReguladosData.png"));
        // The next test expects an empty table, so this rule cannot stay.
        testsupport::sql(QStringLiteral("DELETE FROM regulados WHERE idarticulo = 'A003'"));
    }

    // "+" saves the rule before it opens the customer look-up, so a rule that fails a check must
    // stop there: message shown, no look-up, no row. Here the maximum is left as the new form has
    // it.
    void masConReglaIncompletaNoAbreBusqueda()
    {
        auto* w = nueva();
        articulo(w, "A003");
        de<QLineEdit>(w, "Dias")->setText(QStringLiteral("30"));
        de<QPushButton>(w, "cMas")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe definir un maximo de venta"));
        QVERIFY(!abierta(QStringLiteral("zConsultas")));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM regulados")), QStringLiteral("0"));
    }

    void primerGrabarGuardaElIdYLoDemasActuaSobreLaMisma()
    {
        auto* w = nueva();
        articulo(w, "A001");
        escribirMaximo(w, QStringLiteral("10"));
        de<QLineEdit>(w, "Dias")->setText(QStringLiteral("365"));
        de<QPushButton>(w, "cGrabar")->click();
        const QString id = testsupport::sql(QStringLiteral("SELECT idregulado FROM regulados WHERE idarticulo = 'A001'"));
        // The form has to keep the id given by the first save; the next saves depend on it to
        // reach the same row.
        QCOMPARE(QString::number(w->idRegulado()), id);
        escribirMaximo(w, QStringLiteral("9"));
        de<QPushButton>(w, "cGrabar")->click();
        // "1/9" means one row, now with maximum 9. A second insert would give "2/10".
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(maximo)::integer FROM regulados")), QStringLiteral("1/9"));

        // "+" saves the same rule again, then the customer look-up adds the exception to it.
        escribirMaximo(w, QStringLiteral("10"));
        de<QPushButton>(w, "cMas")->click();
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(maximo)::integer FROM regulados")), QStringLiteral("1/10"));
        auto* consulta = qobject_cast<zConsultas*>(abierta(QStringLiteral("zConsultas")));
        QVERIFY(consulta);
        QVERIFY(!w->isEnabled());
        de<QLineEdit>(consulta, "Consulta")->setText(QStringLiteral("FERRETERIA"));
        consulta->Buscar();
        auto* lista = de<QTreeWidget>(consulta, "lvData");
        // The search must leave a single customer, since the first row is the one chosen.
        QCOMPARE(lista->topLevelItemCount(), 1);
        lista->setCurrentItem(lista->topLevelItem(0));
        consulta->Elegir();
        // The look-up's closing is processed here; after it the form is expected to be enabled
        // again and to list the exception.
        procesarCierre();
        QVERIFY(w->isEnabled());
        auto* excepciones = de<QTreeWidget>(w, "lvData");
        QCOMPARE(excepciones->topLevelItemCount(), 1);
        QCOMPARE(excepciones->topLevelItem(0)->text(2), QStringLiteral("00004"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idregulado FROM regulados_excepciones")), id);

        // "-" asks first; No keeps it.
        messages.answer(ui::Answer::No);
        de<QPushButton>(w, "cMenos")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Esta seguro de remover de excepciones a este cliente?"));
        QCOMPARE(excepciones->topLevelItemCount(), 1);
    }

    // Reads what the previous test left: one rule for A001, with maximum 10 and one exception.
    void listaYArticuloDeReglaGuardadaFijo()
    {
        auto* lista = new frmCat_ReguladosCon;
        lista->show();
        auto* lv = de<QTreeWidget>(lista, "lvData");
        QCOMPARE(lv->topLevelItemCount(), 1);
        QCOMPARE(lv->topLevelItem(0)->text(1), QStringLiteral("A001"));
        QVERIFY(!de<QPushButton>(lista, "cEliminar")->isEnabled());
        de<QPushButton>(lista, "cModificar")->click();
        auto* w = qobject_cast<frmCat_ReguladosData*>(abierta(QStringLiteral("frmCat_ReguladosData")));
        QVERIFY(w);
        QVERIFY(!lista->isEnabled());
        QCOMPARE(de<QLineEdit>(w, "Maximo")->text(), QStringLiteral("10.00"));
        QCOMPARE(de<QTreeWidget>(w, "lvData")->topLevelItemCount(), 1);
        // On a saved rule the article search opens no look-up, so the rule cannot be moved to
        // another article.
        w->BuscarArticulo();
        QVERIFY(!abierta(QStringLiteral("zConsultas")));
        w->close();
        procesarCierre();
        QVERIFY(lista->isEnabled());
    }

    // The rule of A001 allows one unit more than customer 00001 took within its days; 00004 is excepted.
    void elServidorAplicaLaReglaAlVender()
    {
        // Adds up the units, quantity times factor, of the customer's orders of the last 365 days,
        // the same days the rule holds. Orders in state X are left out.
        const QString llevado = testsupport::sql(QStringLiteral(
            "SELECT coalesce(sum(d.cantidad * p.factor), 0) FROM pedidos_enc e JOIN pedidos_det d USING (serie, numero)"
            " JOIN presentaciones p ON p.idpresentacion = d.idpresentacion"
            " WHERE e.idcliente = '00001' AND e.estado <> 'X' AND p.idarticulo = 'A001' AND e.fecha >= localtimestamp - interval '365 days'"));
        // With nothing taken before, the test would not show that earlier orders count against the
        // limit.
        QVERIFY(llevado.toDouble() > 0);
        // With 24 units taken, for example, the maximum becomes 25: a line of 2 would reach 26 and
        // is refused, a line of 1 reaches 25 and passes, and one more unit is refused again.
        testsupport::sql(QStringLiteral("UPDATE regulados SET maximo = %1 + 1 WHERE idarticulo = 'A001'").arg(llevado));
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        const QString refusal = guardarLinea("2");
        QVERIFY2(refusal.startsWith(QStringLiteral("0|PRODUCTO REGULADO")), qPrintable(refusal));
        // Passing here also shows that the refused line of 2 left no units behind.
        QCOMPARE(guardarLinea("1"), QStringLiteral("1|"));
        QVERIFY(guardarLinea("1").startsWith(QStringLiteral("0|PRODUCTO REGULADO")));
        // An excepted customer has no limit.
        testsupport::sql(QStringLiteral("INSERT INTO regulados_excepciones (idregulado, idcliente) "
                                        "SELECT idregulado, '00001' FROM regulados WHERE idarticulo = 'A001'"));
        QCOMPARE(guardarLinea("5"), QStringLiteral("1|"));
        testsupport::sql(QStringLiteral("DELETE FROM regulados_excepciones WHERE idcliente = '00001'"));
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_frmCat_Regulados)
#include "tst_frmCat_Regulados.moc"
